#pragma once

#include <vector>

#include "bake/kit/hull.h"
#include "bake/kit/shape_line.h"

// One function for each shape that shapes.h lists.
namespace windup::bake {

Hull Ball(const ShapeLine& line);
Hull Dome(const ShapeLine& line);
Hull Cylinder(const ShapeLine& line);
Hull Cone(const ShapeLine& line);
Hull Capsule(const ShapeLine& line);
Hull Torus(const ShapeLine& line);
Hull Lathe(const ShapeLine& line);

Hull Tube(const ShapeLine& line);
Hull Spring(const ShapeLine& line);

Hull Box(const ShapeLine& line);
Hull Extrude(const ShapeLine& line);
Hull Plate(const ShapeLine& line);
Hull Disc(const ShapeLine& line);
Hull Ribbon(const ShapeLine& line);

using Path = std::vector<ShapeLine::Point>;

// A curve through the points, with `steps` pieces from each to the next.
Path Smoothed(const Path& path, int steps, bool closed);

// The point of the unit circle at a share of the whole turn, going from (0, 1) towards (1, 0).
inline Vec2 OnCircle(float share) {
  const float angle = glm::radians(360 * share);
  return {std::sin(angle), std::cos(angle)};
}

}  // namespace windup::bake
