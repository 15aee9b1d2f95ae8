#pragma once

#include <vector>

#include "bake/kit/hull.h"
#include "bake/kit/placement.h"
#include "bake/text/palette.h"

namespace windup::bake {

// A shape's statement as the shape builders see it. Its arguments are colours and lists of numbers, in any order.
class ShapeLine {
 public:
  // A list of numbers, with the last colour named before it (or else the first one named).
  struct Point {
    Vec4 numbers;
    Paint paint;
  };

  ShapeLine(const Statement& statement, const Placement& placement, const Palette& palette);

  // Each must have `least` to `most` numbers; the rest are `filler`.
  std::vector<Point> Points(size_t atLeast, size_t least, size_t most, float filler = 0) const;
  // The first list of numbers, all of them above 0.
  Vec2 Size2() const;
  Vec3 Size3() const;

  Paint MainPaint() const { return PaintOf(mainColor); }
  Paint PaintOf(const Value& color) const;
  // The paint of one side of a round shape, which `stripes=` replaces on every other.
  Paint Striped(Paint paint, int side) const;

  // How many sides a circle of this radius gets, unless `sides=` says.
  int Sides(float radius) const;
  // A count from an option, halved for the far mesh.
  int Count(std::string_view key, int fallback) const;
  // The same, but also doubled for the fine mesh.
  int CurveSteps(std::string_view key, int fallback) const;
  float Bevel(float fallback) const;

  const Statement& statement;

 private:
  const Value& SizeArg() const;

  const Placement& placement;
  const Palette& palette;
  Value mainColor;
};

}  // namespace windup::bake
