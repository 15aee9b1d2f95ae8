/*
 * Builds the shapes that are made by turning an outline about an axis. Each builder lists points
 * of radius and height, from which Revolve makes one ring apiece and lofts them together. Paint
 * belongs to the point at the far end of a band, so the order of the points decides the colours.
 * Ball and dome share Ellipsoid, which bends and stretches the points as they are placed, while
 * the other shapes are just rotated onto their axis.
 */
#include <algorithm>
#include <cmath>

#include "bake/kit/shape_builders.h"

namespace windup::bake {
namespace {

ShapeLine::Point At(float radius, float height, Paint paint) { return {{radius, height, 0, 0}, paint}; }

// Turns y into the shape's axis.
Quat AxisOf(const ShapeLine& line, std::string_view fallback) {
  const std::string axis = line.statement.Text("axis", fallback);
  if (axis == "x") return Euler(0, 0, -90);
  if (axis == "z") return Euler(90, 0, 0);
  if (axis != "y") line.statement.Fail("an axis is x, y or z");
  return kNoRotation;
}

// Pushes a point of the unit ball towards the cube round it.
Vec3 Squared(Vec3 point, float squareness) {
  // The power runs from 2, which leaves the ball as it is, to 6. At 6 the diagonal point (0.577,
  // 0.577, 0.577) moves out to about 0.83 on each axis.
  const float power = 2 + 4 * Clamp01(squareness);
  return point / std::pow(glm::dot(glm::pow(glm::abs(point), Vec3(power)), kOne), 1 / power);
}

Hull Revolve(const ShapeLine& line, const Path& profile, int sides, const std::function<Vec3(Vec3)>& place) {
  std::vector<Ring> rings;
  for (const auto& [point, paint] : profile) {
    Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      // The half step turns flat sides, rather than corners, towards the axes: 4 sides have their
      // corners at 45, 135, 225 and 315 degrees.
      const Vec2 round = OnCircle((side + 0.5f) / sides) * point.x;
      ring.push_back(place({round.x, point.y, round.y}));
    }
  }
  Hull hull;
  // An end is a lid if it lies on the axis, level with its neighbour. It then becomes one face
  // instead of a fan of triangles, except with stripes, which need the separate sides.
  const auto isLid = [&](int axis, int rim) {
    return profile[axis].numbers.x == 0 && profile[axis].numbers.y == profile[rim].numbers.y &&
           !line.statement.Find("stripes");
  };
  const int last = static_cast<int>(profile.size()) - 1;
  const bool hasFloor = isLid(0, 1), hasLid = isLid(last, last - 1);
  if (hasFloor) hull.AddFace({rings[1].rbegin(), rings[1].rend()}, profile[1].paint);
  if (hasLid) hull.AddFace(rings[last - 1], profile[last].paint);
  hull.Loft({rings.begin() + hasFloor, rings.end() - hasLid},
            [&](int band, int side) { return line.Striped(profile[band + hasFloor + 1].paint, side); });
  return hull;
}

Hull Revolve(const ShapeLine& line, const Path& profile) {
  float widest = 0;
  for (const auto& point : profile) widest = std::max(widest, point.numbers.x);
  return Revolve(line, profile, line.Sides(widest), [axis = AxisOf(line, "y")](Vec3 point) { return axis * point; });
}

// Adds an arc of a ball's outline; angles count from its top.
void AddArc(Path& profile, float from, float to, int steps, float radius, float middle, Paint paint) {
  // Adds steps + 1 points, both ends included: 180 to 90 in 2 steps gives 180, 135 and 90 degrees.
  for (int step = 0; step <= steps; ++step) {
    const Vec2 point = OnCircle(glm::mix(from, to, static_cast<float>(step) / steps) / 360) * radius;
    profile.push_back(At(point.x, middle + point.y, paint));
  }
}

Hull Ellipsoid(const ShapeLine& line, float sweep, std::string_view defaultAxis) {
  const Vec3 radii = line.Size3();
  const Quat axis = AxisOf(line, defaultAxis);
  // The radii belong to the final axes, so they are turned back to find the two that lie across
  // the outline. A turn can make them negative, hence the abs.
  const Vec3 across = glm::abs(glm::inverse(axis) * radii);
  const int sides = line.Sides((across.x + across.z) / 2);
  // Steps are shared out by angle, so that body and cap match. In the normal grade, rings=6 with a
  // cap of 60 degrees gives a ball's body 4 steps and its cap 2.
  const float stepsPerDegree = line.statement.Find("rings") ? line.CurveSteps("rings", 1) / sweep : (sides + 1) / 360.f;
  const auto steps = [&](float degrees) { return std::max(1, static_cast<int>(std::round(degrees * stepsPerDegree))); };

  Path profile;
  const Value* cap = line.statement.Find("cap");
  const float capAngle = cap ? line.statement.Number("cap_angle", 45) : 0;
  AddArc(profile, sweep, capAngle, steps(sweep - capAngle), 1, 0, line.MainPaint());
  // The angle where cap and body meet is added twice. The band between the two has no area, so
  // AddFace drops it.
  if (cap) AddArc(profile, capAngle, 0, steps(capAngle), 1, 0, line.PaintOf(*cap));
  const float squareness = line.statement.Number("square", 0);
  // Rotating before the stretch keeps the X,Y,Z radii on the final axes whatever `axis` says.
  return Revolve(line, profile, sides, [&](Vec3 point) { return Squared(axis * point, squareness) * radii; });
}

}  // namespace

Hull Ball(const ShapeLine& line) { return Ellipsoid(line, 180, "y"); }
Hull Dome(const ShapeLine& line) { return Ellipsoid(line, 90, "z"); }

Hull Cylinder(const ShapeLine& line) {
  const float bottom = line.Size2().x, half = line.Size2().y / 2, top = line.statement.Number("top", bottom);
  // A bevel larger than this would cross the axis or the middle of the height. Radius 0.4 and
  // height 2 leave room for 0.4, and the default bevel is 0.1.
  const float room = std::min({bottom, top, half});
  const float bevel = std::min(line.Bevel(std::min(room / 4, 0.2f)), room);
  const Paint paint = line.MainPaint();
  const Value* cap = line.statement.Find("cap");
  const Paint ends = cap ? line.PaintOf(*cap) : paint;
  // The bevels take the body's paint, as `ends` is given just to the points that finish the two
  // flat discs.
  return Revolve(line, {At(0, -half, ends), At(bottom - bevel, -half, ends), At(bottom, bevel - half, paint),
                        At(top, half - bevel, paint), At(top - bevel, half, paint), At(0, half, ends)});
}

Hull Cone(const ShapeLine& line) {
  const float radius = line.Size2().x, half = line.Size2().y / 2;
  const Paint paint = line.MainPaint();
  return Revolve(line, {At(0, -half, paint), At(radius, -half, paint), At(0, half, paint)});
}

Hull Capsule(const ShapeLine& line) {
  const float bottom = line.Size2().x, half = line.Size2().y / 2, top = line.statement.Number("top", bottom);
  // About a quarter of the sides for each quarter circle, so 16 sides give 4 steps.
  const int steps = std::max(2, (line.Sides(std::max(bottom, top)) + 1) / 4);
  Path profile;
  // The height includes the round ends: radius 0.5 and height 2 put the arcs' centres at -0.5 and
  // 0.5. The band between the arcs is the straight wall.
  AddArc(profile, 180, 90, steps, bottom, bottom - half, line.MainPaint());
  AddArc(profile, 90, 0, steps, top, half - top, line.MainPaint());
  return Revolve(line, profile);
}

Hull Torus(const ShapeLine& line) {
  const float radius = line.Size2().x, thickness = line.Size2().y;
  const int steps = std::max(3, line.CurveSteps("rings", thickness < 0.1f ? 4 : 6));
  Path profile;
  for (int step = 0; step <= steps; ++step) {
    // The modulo makes the last point exactly equal to the first, so that the outline closes
    // without a gap.
    const Vec2 round = OnCircle(static_cast<float>(step % steps) / steps) * thickness;
    profile.push_back(At(radius + round.y, round.x, line.MainPaint()));
  }
  return Revolve(line, profile);
}

Hull Lathe(const ShapeLine& line) {
  return Revolve(line, Smoothed(line.Points(2, 2, 2), line.Count("smooth", 1), false));
}

}  // namespace windup::bake
