/*
 * Builds material lists: one recoloured from a list taken by value, so the caller's stays as it
 * was, and two of a single entry.
 */
#include "platform/render/materials.h"

namespace windup {

Materials WithTeamColor(Materials materials, Color color) {
  for (Material& material : materials) {
    if (material.name == "team") material.color = color;
  }
  return materials;
}

Materials PlainMaterials(Color color) { return {{.name = "plain", .color = color}}; }

Materials GhostMaterials(Color color) { return {{.name = "ghost", .color = color, .blend = true}}; }

}  // namespace windup
