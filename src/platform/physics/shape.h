#pragma once

#include <variant>
#include <vector>

#include "platform/world/math.h"

namespace windup {

// The shapes of colliders, in the space of their object, whose scale they take.

struct BoxShape {
  Vec3 size = kOne;  // from side to side
  Vec3 centre = kZero;
  Quat rotation = kNoRotation;
};

struct SphereShape {
  float radius = 0.5f;
  Vec3 centre = kZero;
};

struct CapsuleShape {
  float radius = 0.5f;
  float height = 2;  // from tip to tip, along y before `rotation`
  Vec3 centre = kZero;
  Quat rotation = kNoRotation;
};

// The convex hull of its points.
struct HullShape {
  std::vector<Vec3> points;
};

// Two-sided triangles with no inside. A rigid body cannot be made of one.
struct TriangleShape {
  std::vector<Vec3> corners;  // three for each triangle
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, HullShape, TriangleShape>;

}  // namespace windup
