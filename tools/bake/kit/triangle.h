#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/assets/mesh.h"

namespace windup::bake {

// Each finish is one material of a model; all else about a surface's look is in its vertex colours.
enum class Finish {
  Paint,
  Team,  // its vertices are grey, and its material carries the team's colour
  Glow,
  Glass,
};

struct Triangle {
  std::array<Vertex, 3> corners;
  Finish finish = Finish::Paint;
};

using Triangles = std::vector<Triangle>;

// The lowest and the highest corner of the box round them.
std::pair<Vec3, Vec3> BoundsOf(const Triangles& triangles);

// Moves triangles, keeping their fronts outside also when the matrix mirrors.
void Transform(Triangles& triangles, const Mat4& matrix);

}  // namespace windup::bake
