/*
 * Measures a list of triangles and moves it by a matrix, in place. The box starts inverted at
 * infinity, so an empty list returns it inverted.
 */
#include "bake/kit/triangle.h"

#include <cmath>

namespace windup::bake {

std::pair<Vec3, Vec3> BoundsOf(const Triangles& triangles) {
  Vec3 low(INFINITY), high(-INFINITY);
  for (const Triangle& triangle : triangles) {
    for (const Vertex& corner : triangle.corners) {
      low = glm::min(low, corner.position);
      high = glm::max(high, corner.position);
    }
  }
  return {low, high};
}

void Transform(Triangles& triangles, const Mat4& matrix) {
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  const bool mirrors = glm::determinant(matrix) < 0;
  for (Triangle& triangle : triangles) {
    for (Vertex& corner : triangle.corners) {
      corner.position = matrix * Vec4(corner.position, 1);
      corner.normal = glm::normalize(normalMatrix * corner.normal);
    }
    // A mirroring matrix, of negative determinant, reverses the winding; swapping two corners
    // turns the front outwards again.
    if (mirrors) std::swap(triangle.corners[1], triangle.corners[2]);
  }
}

}  // namespace windup::bake
