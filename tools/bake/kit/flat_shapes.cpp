/*
 * Builds hulls for boxes, extrusions, plates, discs and ribbons from the options of a shape line.
 * Solid shapes stack rings of points, which Loft joins into sides and Cap closes; flat ones add
 * faces directly. Rings that are lofted together have equally many points, in matching order. The
 * flat faces look towards +z, which rests on the order of their points.
 */
#include <algorithm>

#include "bake/kit/shape_builders.h"

namespace windup::bake {
namespace {

// One level of a rounded box: a rectangle whose corners are quarter circles.
Ring RoundedRectangle(Vec2 half, float radius, float height, int steps) {
  // Each corner gives steps + 1 points, even where a radius of 0 makes them coincide, so that the
  // levels of a box match point for point.
  constexpr Vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  Ring ring;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 point = kCorners[corner] * half + OnCircle((corner + static_cast<float>(step) / steps) / 4) * radius;
      ring.push_back({point.x, height, point.y});
    }
  }
  return ring;
}

// Ordered so that the face looks towards +z.
Ring Outline(const ShapeLine& line) {
  Ring outline;
  for (const auto& point : Smoothed(line.Points(3, 2, 2), line.Count("smooth", 1), true))
    outline.push_back(point.numbers);
  float turning = 0;
  // The sum is twice the signed area, for concave outlines too. The unit square (0,0), (1,0),
  // (1,1), (0,1) gives 2 and stays; listed backwards it gives -2 and is reversed.
  for (size_t i = 0; i < outline.size(); ++i) turning += glm::cross(outline[i], outline[(i + 1) % outline.size()]).z;
  if (turning < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

// Moves the edges sideways by `distance`, inwards for an Outline and outwards if negative. The
// point count stays the same.
Ring Inset(const Ring& outline, float distance, float z) {
  constexpr float kSharpestMitre = 0.5f;
  Ring ring;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec3 before = outline[(i + outline.size() - 1) % outline.size()], after = outline[(i + 1) % outline.size()];
    const Vec3 in = Normalized(outline[i] - before), along = Normalized(in + Normalized(after - outline[i]));
    // A corner point must go further than its edges: a right-angled turn has a cosine of 0.71 and
    // so a reach of 1.41 distances. The limit holds sharp corners to 2.
    const float reach = distance / std::max(glm::dot(in, along), kSharpestMitre);
    ring.push_back(outline[i] + glm::cross(kForward, along) * reach + kForward * z);
  }
  return ring;
}

}  // namespace

Hull Box(const ShapeLine& line) {
  const Vec3 half = line.Size3() / 2.f;
  const float room = std::min({half.x, half.y, half.z});
  const float bevel = std::min(line.Bevel(std::min(room / 4, 0.2f)), room);
  const Vec2 taper = line.statement.Vector2("taper", Vec2(1));
  const int steps = line.CurveSteps("steps", 1);
  const Vec3 core = half - bevel;

  std::vector<Ring> rings;
  for (const int upper : {0, 1}) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 edge = OnCircle((upper + static_cast<float>(step) / steps) / 4) * bevel;
      const float height = (upper ? core.y : -core.y) - edge.y;
      // The share runs from 1 at the bottom to `taper` at the top: for a taper of 0.5 it is 0.75
      // halfway up.
      const Vec2 share = glm::mix(Vec2(1), taper, (height / half.y + 1) / 2);
      rings.push_back(RoundedRectangle({core.x, core.z}, edge.x, height, steps));
      for (Vec3& point : rings.back()) point *= Vec3(share.x, 1, share.y);
    }
  }
  Hull hull;
  hull.Loft(rings, [paint = line.MainPaint()](int, int) { return paint; });
  hull.Cap(rings, line.MainPaint(), line.MainPaint());
  return hull;
}

Hull Extrude(const ShapeLine& line) {
  const Ring outline = Outline(line);
  const float half = line.statement.Get("depth").Number() / 2;
  // With a depth of 1 and no bevel given, the bevel is 0.1 and the rings lie at -0.5, -0.4, 0.4
  // and 0.5. A bevel beyond half would make the middle two cross.
  const float bevel = std::min(line.Bevel(std::min(half / 3, 0.1f)), half);
  const std::vector<Ring> rings = {Inset(outline, bevel, -half), Inset(outline, 0, bevel - half),
                                   Inset(outline, 0, half - bevel), Inset(outline, bevel, half)};
  const Value* cap = line.statement.Find("cap");
  const Paint faces = cap ? line.PaintOf(*cap) : line.MainPaint();
  Hull hull;
  hull.Loft(rings, [paint = line.MainPaint()](int, int) { return paint; });
  hull.Cap(rings, faces, faces);
  return hull;
}

Hull Plate(const ShapeLine& line) {
  Hull hull;
  hull.AddFace(Outline(line), line.MainPaint());
  return hull;
}

Hull Disc(const ShapeLine& line) {
  const Vec2 radii = line.Size2();
  const int sides = line.Sides(std::max(radii.x, radii.y));
  Ring ring;
  for (int side = sides; side > 0; --side) ring.emplace_back(OnCircle(static_cast<float>(side) / sides) * radii, 0);
  Hull hull;
  hull.AddFace(ring, line.MainPaint());
  return hull;
}

Hull Ribbon(const ShapeLine& line) {
  const bool closed = line.statement.Number("closed", 0) != 0;
  const float half = line.statement.Get("width").Number() / 2;
  const Path path = Smoothed(line.Points(2, 2, 2), line.Count("smooth", 1), closed);
  Ring middle;
  for (const auto& point : path) middle.push_back(point.numbers);
  // An open end goes straight on, and so is cut square.
  if (!closed) {
    // Inset takes its points as a closed loop; without these extra ones, an end would be slanted
    // by the direction to the other end.
    middle.insert(middle.begin(), 2.f * middle[0] - middle[1]);
    middle.push_back(2.f * middle.back() - middle[middle.size() - 2]);
  }
  const Ring left = Inset(middle, half, 0), right = Inset(middle, -half, 0);

  Hull hull;
  // An open path of 3 points has 5 in `middle` and 2 legs, 1 to 2 and 2 to 3; a closed one has 3
  // legs, the last leading back to 0.
  for (size_t leg = 0; leg + !closed < path.size(); ++leg) {
    const size_t from = leg + !closed, to = (from + 1) % middle.size();
    const Paint paint = line.Striped(path[(leg + 1) % path.size()].paint, static_cast<int>(leg));
    hull.AddFace({right[from], right[to], left[to], left[from]}, paint);
  }
  return hull;
}

}  // namespace windup::bake
