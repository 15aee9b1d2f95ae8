/*
 * Collects the flat faces of a shape and turns them into triangles with smoothed normals. Faces
 * come in through AddFace, directly or by way of Loft and Cap, and have their corners snapped to a
 * grid there. Triangulate depends on that snapping, since it finds the faces that meet at a corner
 * by exact equality of position. It also needs the whole hull to be present, as the sign of the
 * enclosed volume decides whether everything is flipped.
 */
#include "bake/kit/hull.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace windup::bake {
namespace {

constexpr float kGrid = 8192;  // corners snap to this many steps a unit, so that those which meet are equal

using Corners = std::array<int, 3>;

bool IsEar(const Ring& ring, const std::vector<int>& left, Corners ear, Vec3 normal) {
  const auto side = [&](int from, int to, int point) {
    return glm::dot(glm::cross(ring[to] - ring[from], ring[point] - ring[from]), normal);
  };
  const auto [a, b, c] = ear;
  // The tip must bulge outwards, and no other remaining corner may lie inside the triangle or on
  // its edge.
  return side(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](int p) {
           return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
         });
}

std::vector<Corners> ClipEars(const Ring& ring, Vec3 normal) {
  std::vector<int> left(ring.size());
  std::iota(left.begin(), left.end(), 0);
  const auto earAt = [&](size_t i) {
    return Corners{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  std::vector<Corners> ears;
  while (left.size() >= 3) {
    // If no corner passes, tip stops at the last one, which is clipped all the same. So each round
    // removes a corner, and n corners give n - 2 triangles.
    size_t tip = 0;
    while (tip + 1 < left.size() && !IsEar(ring, left, earAt(tip), normal)) ++tip;
    ears.push_back(earAt(tip));
    left.erase(left.begin() + tip);
  }
  return ears;
}

std::array<float, 3> KeyOf(Vec3 point) { return {point.x, point.y, point.z}; }

}  // namespace

void Hull::AddFace(Ring corners, Paint paint) {
  for (Vec3& corner : corners) corner = glm::round(corner * kGrid) / kGrid;
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  // The outline is a loop, so its last corner may also repeat its first, which std::unique does
  // not see.
  if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  Vec3 area = kZero;
  // A fan from the first corner, whose signed parts cancel where the outline is concave. The sum
  // is twice the area: a 2 by 1 rectangle gives 2 + 2 = 4, hence the halving below.
  for (size_t i = 2; i < corners.size(); ++i) area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  if (glm::length(area) > 0) faces.push_back({std::move(corners), area / 2.f, paint});
}

void Hull::Loft(const std::vector<Ring>& rings, const std::function<Paint(int, int)>& paintOf) {
  for (int band = 0; band + 1 < std::ssize(rings); ++band) {
    const Ring &low = rings[band], &high = rings[band + 1];
    for (int side = 0; side < std::ssize(low); ++side) {
      const size_t next = (side + 1) % low.size();
      // Where one ring has shrunk to a point, two corners coincide and AddFace leaves a triangle.
      AddFace({low[side], low[next], high[next], high[side]}, paintOf(band, side));
    }
  }
}

void Hull::Cap(const std::vector<Ring>& rings, Paint first, Paint last) {
  // Reversed, so that the two ends face opposite ways.
  AddFace({rings.front().rbegin(), rings.front().rend()}, first);
  AddFace(rings.back(), last);
}

float Hull::Volume() const {
  Vec3 middle = kZero;
  for (const Face& face : faces) middle += face.corners[0] / static_cast<float>(faces.size());
  float volume = 0;
  // Each face is the base of a pyramid with its tip at `middle`. The result is negative if the
  // faces point inwards, and 0 if they all lie in one plane.
  for (const Face& face : faces) volume += glm::dot(face.corners[0] - middle, face.area) / 3;
  return volume;
}

Triangles Hull::Triangulate(float crease, bool insideOut) const {
  std::map<std::array<float, 3>, std::vector<Vec3>> areasAt;
  for (const Face& face : faces) {
    for (const Vec3 corner : face.corners) areasAt[KeyOf(corner)].push_back(face.area);
  }
  constexpr float kFlat = 1e-6f;
  const bool flip = (Volume() < -kFlat) != insideOut;
  // The small allowance lets parallel faces still share normals at a crease of 0, despite
  // rounding.
  const float smoothFrom = std::cos(glm::radians(crease)) - 1e-4f;

  Triangles triangles;
  for (const Face& face : faces) {
    const Vec3 normal = glm::normalize(face.area);
    const auto vertexAt = [&](int index) {
      Vec3 sum = kZero;
      for (const Vec3 area : areasAt[KeyOf(face.corners[index])]) {
        if (glm::dot(glm::normalize(area), normal) >= smoothFrom) sum += area;
      }
      // With a crease above 90 degrees, the sum can cancel out or point backwards; the face's own
      // normal then serves.
      const Vec3 smooth = glm::dot(sum, normal) > 0 ? glm::normalize(sum) : normal;
      return Vertex{face.corners[index], flip ? -smooth : smooth, face.paint.color};
    };
    for (const auto [a, b, c] : ClipEars(face.corners, normal)) {
      // Swapping two corners reverses the winding, to agree with the negated normals.
      triangles.push_back({{vertexAt(a), vertexAt(flip ? c : b), vertexAt(flip ? b : c)}, face.paint.finish});
    }
  }
  return triangles;
}

}  // namespace windup::bake
