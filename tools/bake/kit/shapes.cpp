/*
 * Turns one statement into finished triangles. BuildShape looks up the keyword's builder in
 * kKinds, has the resulting hull triangulated, then fades, places and perhaps drops the result. A
 * new shape needs an entry in that table, which also decides what IsShape accepts.
 */
#include "bake/kit/shapes.h"

#include <algorithm>
#include <map>

#include "bake/kit/shape_builders.h"

namespace windup::bake {
namespace {

struct Kind {
  Hull (*build)(const ShapeLine&);
  float crease;  // degrees
};

// The crease decides which edges look sharp. At 75, a cylinder with 5 sides, 72 degrees apart, is
// still shaded round, while an unbevelled lid at 90 degrees stays crisp.
const std::map<std::string, Kind> kKinds = {
    {"ball", {Ball, 120}},  {"box", {Box, 60}},      {"capsule", {Capsule, 120}},  {"cone", {Cone, 80}},
    {"disc", {Disc, 0}},    {"dome", {Dome, 120}},   {"cylinder", {Cylinder, 75}}, {"extrude", {Extrude, 55}},
    {"lathe", {Lathe, 75}}, {"plate", {Plate, 0}},   {"spring", {Spring, 130}},    {"torus", {Torus, 130}},
    {"tube", {Tube, 125}},  {"ribbon", {Ribbon, 0}},
};

void Fade(Triangles& triangles, Color top) {
  const auto [low, high] = BoundsOf(triangles);
  // A shape without height has no top to fade to, and would divide by 0 below.
  if (high.y <= low.y) return;
  for (Triangle& triangle : triangles) {
    for (Vertex& corner : triangle.corners) {
      corner.color = Lerp(corner.color, top, (corner.position.y - low.y) / (high.y - low.y));
    }
  }
}

bool IsLostFromAfar(const Triangles& triangles) {
  constexpr float kSmallestSeen = 0.26f;
  const auto [low, high] = BoundsOf(triangles);
  return Distance(low, high) < kSmallestSeen;
}

}  // namespace

bool IsShape(const Statement& statement) { return kKinds.contains(statement.keyword); }

Triangles BuildShape(const Statement& statement, const Placement& placement, const Palette& palette) {
  if (!IsShape(statement)) statement.Fail("unknown statement " + statement.keyword);
  const Kind& kind = kKinds.at(statement.keyword);
  const Hull hull = kind.build(ShapeLine(statement, placement, palette));
  Triangles triangles = hull.Triangulate(statement.Number("crease", kind.crease), statement.Number("inside", 0) != 0);
  if (const Value* top = statement.Find("fade")) Fade(triangles, palette.Get(*top));
  // Comes after the fade, which therefore follows the shape's own y, and before the size test,
  // which needs the placed size.
  Transform(triangles, placement.matrix);
  const bool alwaysKept = statement.Number("keep", 0) != 0;
  if (placement.grade == Grade::Coarse && !alwaysKept && IsLostFromAfar(triangles)) return {};
  return triangles;
}

}  // namespace windup::bake
