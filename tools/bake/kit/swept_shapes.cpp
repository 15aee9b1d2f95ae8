/*
 * Builds shapes that carry a circle along a path, and holds the curve smoothing that other
 * builders use as well. Tube takes its path from the script and Spring computes a helix; both hand
 * it to Sweep, which sets a ring across the path at each point and lofts the rings. The fourth
 * number of a point is the radius, so it is smoothed and tapered along with the position.
 */
#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "bake/kit/shape_builders.h"

namespace windup::bake {
namespace {

constexpr float kDefaultRadius = 0.1f;

Vec3 DirectionAt(const Path& path, size_t index) {
  const Vec3 before = path[index == 0 ? 0 : index - 1].numbers, here = path[index].numbers;
  const Vec3 after = path[std::min(index + 1, path.size() - 1)].numbers;
  // Averages the directions in and out, so that the ring at a bend leans halfway. At an end, the
  // point stands in for its missing neighbour and adds nothing. Where the path turns straight
  // back, the two cancel and kForward is used.
  const Vec3 direction = Normalized(Normalized(here - before) + Normalized(after - here));
  return direction == kZero ? kForward : direction;
}

// Two more points, which close the path's last end in a dome.
void RoundOff(Path& path) {
  // A copy, because push_back may move the path's storage.
  const auto [end, paint] = path.back();
  const Vec3 ahead = DirectionAt(path, path.size() - 1) * end.w;
  if (end.w <= 0) return;
  // 0.7 along and 0.7 across lies close to 45 degrees on the circle. A radius of 0.1 gets a ring
  // of 0.07 at a distance of 0.07, then the tip at 0.1.
  path.push_back({{Vec3(end) + ahead * 0.7f, end.w * 0.7f}, paint});
  path.push_back({{Vec3(end) + ahead, 0}, paint});
}

// A point's fourth number is the radius there.
Hull Sweep(const ShapeLine& line, Path path, const std::string& ends) {
  float widest = 0;
  for (const auto& point : path) widest = std::max(widest, point.numbers.w);
  if (ends == "round") {
    // Two reversals bring the path back to its first order, with both ends rounded.
    for (int end = 0; end < 2; ++end) {
      RoundOff(path);
      std::reverse(path.begin(), path.end());
    }
  } else if (ends != "flat" && ends != "open") {
    line.statement.Fail("ends are round, flat or open");
  }

  const int sides = line.Sides(widest);
  std::vector<Ring> rings;
  Quat frame = kNoRotation;
  for (size_t i = 0; i < path.size(); ++i) {
    // Turns the previous frame onto the new direction instead of starting afresh, which keeps side
    // n of one ring next to side n of the following one.
    frame = FromToRotation(frame * kUp, DirectionAt(path, i)) * frame;
    Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const Vec2 round = OnCircle((side + 0.5f) / sides) * path[i].numbers.w;
      ring.push_back(Vec3(path[i].numbers) + frame * Vec3(round.x, 0, round.y));
    }
  }
  Hull hull;
  hull.Loft(rings, [&](int band, int side) { return line.Striped(path[band + 1].paint, side); });
  if (ends == "flat") hull.Cap(rings, path.front().paint, path.back().paint);
  return hull;
}

}  // namespace

Path Smoothed(const Path& path, int steps, bool closed) {
  const int count = static_cast<int>(path.size());
  // A closed path wraps round, while an open one repeats its end points as the missing neighbours.
  const auto at = [&](int i) -> auto& { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  Path curve{path.front()};
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    // Adds the points in between, so 1 step returns the path unchanged. Three open points with 4
    // steps give 1 + 2 * 4 = 9.
    for (int step = 1; step < steps; ++step) {
      const float share = static_cast<float>(step) / steps;
      curve.push_back({glm::catmullRom(at(i - 1).numbers, at(i).numbers, at(i + 1).numbers, at(i + 2).numbers, share),
                       at(i + 1).paint});
    }
    // False for the piece that closes a loop, so the first point is not repeated at the end.
    if (i + 1 < count) curve.push_back(at(i + 1));
  }
  return curve;
}

Hull Tube(const ShapeLine& line) {
  const Path points = line.Points(2, 3, 4, line.statement.Number("radius", kDefaultRadius));
  return Sweep(line, Smoothed(points, line.CurveSteps("smooth", 1), false), line.statement.Text("ends", "round"));
}

Hull Spring(const ShapeLine& line) {
  const float radius = line.Size2().x, height = line.Size2().y;
  const float turns = glm::clamp(line.statement.Number("turns", 4), 1.f, 100.f);
  const float wire = line.statement.Number("radius", radius / 4);
  // At least 4 steps to a turn, with any fraction dropped: 2.5 turns of 7 steps make 17.
  const int steps = static_cast<int>(turns * std::max(4, line.CurveSteps("steps", 7)));
  Path path;
  for (int step = 0; step <= steps; ++step) {
    const float share = static_cast<float>(step) / steps;
    const Vec2 round = OnCircle(share * turns) * radius;
    // The height is that of the wire's centre line, from -height / 2 to height / 2; its thickness
    // comes on top.
    path.push_back({{round.x, (share - 0.5f) * height, round.y, wire}, line.MainPaint()});
  }
  return Sweep(line, path, "open");
}

}  // namespace windup::bake
