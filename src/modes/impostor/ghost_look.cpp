/*
 * Gives the ghost materials to each mesh of the figure except those of the halo, and then shows
 * the halo.
 */
#include "modes/impostor/ghost_look.h"

#include "platform/render/mesh_renderer.h"

namespace windup {

void GhostLook::OnEnable() {
  for (MeshRenderer* part : figure->GetAllInChildren<MeshRenderer>()) {
    if (!part->object->IsInside(*halo)) part->materials = materials;
  }
  halo->SetActive(true);
}

}  // namespace windup
