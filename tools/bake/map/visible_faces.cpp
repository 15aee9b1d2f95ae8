/*
 * Drops faces that can't be seen, cheapest test first: the seen flag, then which way the face
 * points, then rays from probes spread over it. A face goes as covered only if every probe is
 * covered.
 */
#include "bake/map/visible_faces.h"

#include <algorithm>

#include "bake/map/ray_tracer.h"

namespace windup::bake {
namespace {

constexpr float kTouching = 0.12f;    // units: nobody sees into a narrower gap
constexpr float kProbeSpacing = 1;    // units
constexpr float kThickestSolid = 40;  // units
constexpr int kMostProbesPerEdge = 48;

// Checking the corners is enough for the whole box, because the box can't cross the face's plane
// unless some corner does.
bool FacesAway(const Face& face, const Bounds& viewpoints) {
  for (int corner = 0; corner < 8; ++corner) {
    if (glm::dot(viewpoints.Corner(corner) - face.points[0], face.Cross()) > 0) return false;
  }
  return true;
}

// Meeting a back first means the point is inside a solid. The small step forward keeps the ray
// from hitting the face it starts on.
bool CoveredAt(Vec3 point, Vec3 normal, const RayTracer& solids) {
  constexpr float kHair = 0.004f;
  const auto ahead = solids.Nearest(point + normal * kHair, normal, kThickestSolid);
  return ahead && (ahead->fromBehind || ahead->distance < kTouching);
}

bool Covered(const Face& face, const RayTracer& solids) {
  const auto& [a, b, c] = face.points;
  const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
  const int steps = std::clamp(static_cast<int>(longest / kProbeSpacing), 2, kMostProbesPerEdge);
  for (int i = 0; i <= steps; ++i) {
    for (int j = 0; i + j <= steps; ++j) {
      // Probes are drawn 1% towards the middle, off the edges, where neighbouring faces meet.
      const Vec3 weights = glm::mix(Vec3(i, j, steps - i - j) / static_cast<float>(steps), Vec3(1 / 3.f), 0.01f);
      if (!CoveredAt(Blend(face.points, weights), face.Normal(), solids)) return false;
    }
  }
  return true;
}

}  // namespace

std::vector<Face> VisibleFaces(std::span<const Face> faces, const Bounds& viewpoints) {
  // Painted faces hide nothing, but may be hidden themselves.
  const RayTracer solids(faces, [](const Surface& surface) { return surface.seen && !surface.painted; });
  std::vector<Face> visible;
  for (const Face& face : faces) {
    if (face.surface.seen && !FacesAway(face, viewpoints) && !Covered(face, solids)) visible.push_back(face);
  }
  return visible;
}

}  // namespace windup::bake
