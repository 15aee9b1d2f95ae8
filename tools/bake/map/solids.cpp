/*
 * Turns shapes and loose triangles into colliders, and keeps the same surfaces as plain triangle
 * corners, in one list for fences and one for the rest. A shape that is still a true box after
 * placement becomes a Box. Anything else goes through AddTriangles, which picks a Hull for a
 * convex body and Triangles otherwise. Both routes end in Add, which keeps the colliders and the
 * corner lists in step.
 */
#include "bake/map/solids.h"

#include <algorithm>

#include "bake/kit/shapes.h"

namespace windup::bake {
namespace {

constexpr float kTolerance = 0.01f;

std::vector<Vec3> CornersOf(const Triangles& triangles) {
  std::vector<Vec3> corners;
  for (const Triangle& triangle : triangles) {
    for (const Vertex& corner : triangle.corners) corners.push_back(corner.position);
  }
  return corners;
}

std::vector<Vec3> Distinct(const std::vector<Vec3>& points) {
  std::vector<Vec3> distinct;
  for (const Vec3& point : points) {
    if (std::ranges::none_of(distinct, [&](Vec3 other) { return Distance(point, other) < kTolerance; })) {
      distinct.push_back(point);
    }
  }
  return distinct;
}

// Convex means that no point stands more than kTolerance in front of any triangle's plane, so the
// triangles must wind outwards. A flat sheet passes that test too, but has no volume and is turned
// down, as is an empty list.
bool IsConvexBody(const Triangles& triangles, const std::vector<Vec3>& points) {
  bool flat = true;
  for (const Triangle& triangle : triangles) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 normal = Normalized(glm::cross(b.position - a.position, c.position - a.position));
    for (const Vec3& point : points) {
      const float height = glm::dot(point - a.position, normal);
      if (height > kTolerance) return false;
      flat &= height > -kTolerance;
    }
  }
  return !flat;
}

bool HasSquareAxes(const glm::mat3& axes) {
  const Vec3 x = glm::normalize(axes[0]), y = glm::normalize(axes[1]), z = glm::normalize(axes[2]);
  return std::abs(glm::dot(x, y)) + std::abs(glm::dot(y, z)) + std::abs(glm::dot(z, x)) < kTolerance;
}

}  // namespace

void Solids::AddShape(const Statement& shape, const Placement& placement, const Palette& palette, Collision collision) {
  if (collision == Collision::None) return;
  Statement plain = shape;
  // The old bevel goes first, so that the 0 is the sole one in the copy.
  std::erase_if(plain.options, [](const Option& option) { return option.key == "bevel"; });
  plain.options.push_back({"bevel", {"0", shape.where}});
  const Triangles triangles = BuildShape(plain, placement, palette);

  const glm::mat3 axes(placement.matrix);
  // A turn combined with uneven scaling can skew the axes, and a position, rotation and size can't
  // express that.
  if (shape.keyword != "box" || shape.Find("taper") || !HasSquareAxes(axes)) return AddTriangles(triangles, collision);
  const Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
  // The size is the first argument that isn't a word: 2,1,4 under a scale of 3 gives 6,3,12.
  const Vec3 size = std::ranges::find_if_not(shape.args, &Value::IsWord)->Vector3() * scale;
  Add({MapCollider::Shape::Box, placement.matrix[3], LookRotation(axes[2], axes[1]), size}, triangles, collision);
}

void Solids::AddTriangles(const Triangles& triangles, Collision collision) {
  if (collision == Collision::None) return;
  const std::vector<Vec3> corners = CornersOf(triangles);
  if (IsConvexBody(triangles, corners)) {
    Add({.shape = MapCollider::Shape::Hull, .points = Distinct(corners)}, triangles, collision);
  } else {
    Add({.shape = MapCollider::Shape::Triangles, .points = corners}, triangles, collision);
  }
}

void Solids::Add(MapCollider collider, const Triangles& triangles, Collision collision) {
  collider.fence = collision == Collision::Fence;
  // All corners go in, repeats included, since each run of three is one triangle.
  std::ranges::copy(CornersOf(triangles), std::back_inserter(collider.fence ? fences : ground));
  colliders.push_back(std::move(collider));
}

}  // namespace windup::bake
