/*
 * Reads a shape's statement for the shape builders: its colours, points, size and the number of
 * pieces that curves are cut into. Explicit options replace the computed defaults, and the
 * placement's grade then lowers or raises most counts. The object keeps references to the
 * statement, placement and palette, which must outlive it. Bad input ends in Fail on the value or
 * statement at fault.
 */
#include "bake/kit/shape_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace windup::bake {
namespace {

constexpr float kSidesAtRadiusOne = 17;
constexpr int kFewestSides = 4;
constexpr int kMostSides = 24;
constexpr int kMostCount = 256;
constexpr float kCoarseShare = 0.55f;
constexpr float kLeanShare = 0.7f;
constexpr float kLargestLeanRadius = 0.31f;
constexpr int kFewestLeanSides = 5;
constexpr int kFineFactor = 2;
constexpr float kSmoothCrease = 45;  // with a lower one, a shape is meant to show its facets

// Halving, rounding and doubling gives an even count: 17 becomes 18.
int EvenSides(float wanted) {
  return static_cast<int>(std::round(glm::clamp<float>(wanted, kFewestSides, kMostCount) / 2)) * 2;
}

}  // namespace

ShapeLine::ShapeLine(const Statement& statement, const Placement& placement, const Palette& palette)
    : statement(statement), placement(placement), palette(palette) {
  const auto word = std::ranges::find_if(statement.args.begin(), statement.args.end(), &Value::IsWord);
  // An inherited colour is given the statement's place in the script, as it has none of its own
  // there.
  mainColor = word != statement.args.end() ? *word : Value{placement.color, statement.where};
  if (mainColor.text.empty()) statement.Fail(statement.keyword + " needs a colour");
}

std::vector<ShapeLine::Point> ShapeLine::Points(size_t atLeast, size_t least, size_t most, float filler) const {
  std::vector<Point> points;
  // The paint holds until the next colour: in `red 0,0 blue 1,0 2,0` the last two points are blue.
  // Points ahead of any colour get the main paint.
  Paint paint = MainPaint();
  for (const Value& arg : statement.args) {
    if (arg.IsWord()) {
      paint = PaintOf(arg);
      continue;
    }
    std::vector<float> numbers = arg.Numbers();
    if (numbers.size() < least || numbers.size() > most)
      arg.Fail(fmt::format("expected {} numbers: {}", least, arg.text));
    // `most` must not exceed 4, or numbers would be cut off here. With a filler of 0.1, the list
    // 1,2,3 becomes 1,2,3,0.1.
    numbers.resize(4, filler);
    points.push_back({{numbers[0], numbers[1], numbers[2], numbers[3]}, paint});
  }
  if (points.size() < atLeast) statement.Fail(fmt::format("{} needs at least {} points", statement.keyword, atLeast));
  return points;
}

const Value& ShapeLine::SizeArg() const {
  const auto isSize = [](const Value& arg) { return !arg.IsWord(); };
  // Two lists are refused just as none is, since either could be the size.
  if (std::count_if(statement.args.begin(), statement.args.end(), isSize) != 1) {
    statement.Fail(statement.keyword + " needs one size");
  }
  const Value& size = *std::find_if(statement.args.begin(), statement.args.end(), isSize);
  if (std::ranges::min(size.Numbers()) <= 0) size.Fail("a size must be above 0: " + size.text);
  return size;
}

Vec2 ShapeLine::Size2() const { return SizeArg().Vector2(); }
Vec3 ShapeLine::Size3() const { return SizeArg().Vector3(); }

Paint ShapeLine::PaintOf(const Value& color) const {
  // Without a `*`, find gives npos and the whole text is compared. Team colours override the
  // inherited finish.
  const bool isTeam = color.text.substr(0, color.text.find('*')) == "team";
  return {palette.Get(color), isTeam ? Finish::Team : placement.finish};
}

Paint ShapeLine::Striped(Paint paint, int side) const {
  const Value* stripes = statement.Find("stripes");
  // With stripe=2, sides 0 and 1 keep their paint and 2 and 3 change. CurveSteps doubles the width
  // for the fine grade, where the sides double too.
  return stripes && side / CurveSteps("stripe", 1) % 2 ? PaintOf(*stripes) : paint;
}

int ShapeLine::Sides(float radius) const {
  // The cube root of the determinant is the average scale, so a shape scaled by 2,2,2 counts as
  // twice as large. Mirroring makes it negative, hence the abs.
  const float placedRadius = radius * std::cbrt(std::abs(glm::determinant(placement.matrix)));
  // Radius 1 asks for 17 sides and radius 4 for 34, which is cut to 24. `detail` is applied after
  // the cut and can exceed it.
  const float wanted = std::min<float>(kSidesAtRadiusOne * std::sqrt(placedRadius), kMostSides) * placement.detail;
  const int sides = std::clamp(statement.Integer("sides", EvenSides(wanted)), 3, kMostCount);
  // 18 sides become 10. The min keeps an explicit sides=3 from growing to 4, the least that
  // EvenSides gives.
  if (placement.grade == Grade::Coarse) return std::min(sides, EvenSides(sides * kCoarseShare));
  const bool sidesShow = statement.Find("crease") && statement.Get("crease").Number() < kSmoothCrease;
  if (sidesShow) return sides;
  const bool isMinor = placedRadius < kLargestLeanRadius && !statement.Find("keep");
  if (placement.grade == Grade::Lean && isMinor && sides > kFewestLeanSides) {
    const float fewer = sides * kLeanShare;
    // 6 sides become 5, but 4 with stripes, as an odd count would put two like stripes side by
    // side.
    return statement.Find("stripes") ? EvenSides(fewer) : std::max<int>(std::lround(fewer), kFewestLeanSides);
  }
  return placement.grade == Grade::Fine ? sides * kFineFactor : sides;
}

int ShapeLine::Count(std::string_view key, int fallback) const {
  const int count = std::clamp(statement.Integer(key, fallback), 1, kMostCount);
  // Rounds up, so 5 becomes 3 and 1 stays 1.
  return placement.grade == Grade::Coarse ? (count + 1) / 2 : count;
}

int ShapeLine::CurveSteps(std::string_view key, int fallback) const {
  return Count(key, fallback) * (placement.grade == Grade::Fine ? kFineFactor : 1);
}

float ShapeLine::Bevel(float fallback) const {
  const float bevel = std::max(0.f, statement.Number("bevel", fallback));
  constexpr float kVisibleFromAfar = 0.1f;
  // Compared in the shape's own units, before the placement scales it.
  return placement.grade == Grade::Coarse && bevel < kVisibleFromAfar ? 0 : bevel;
}

}  // namespace windup::bake
