/*
 * Fits a mesh's box to its vertices. It starts from the first vertex, as starting from zero would
 * stretch the box to the origin; without vertices both corners are zero.
 */
#include "platform/assets/mesh.h"

namespace windup {

void Mesh::FitBounds() {
  boundsMin = boundsMax = vertices.empty() ? Vec3(0) : vertices.front().position;
  for (const Vertex& vertex : vertices) {
    boundsMin = glm::min(boundsMin, vertex.position);
    boundsMax = glm::max(boundsMax, vertex.position);
  }
}

}  // namespace windup
