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
constexpr float kCoarseDetail = 0.55f;

}  // namespace

ShapeLine::ShapeLine(const Statement& statement, const Placement& placement, const Palette& palette)
    : statement(statement), placement(placement), palette(palette) {
  const auto word = std::ranges::find_if(statement.args.begin(), statement.args.end(), &Value::IsWord);
  mainColor = word != statement.args.end() ? *word : Value{placement.color, statement.where};
  if (mainColor.text.empty()) statement.Fail(statement.keyword + " needs a colour");
}

std::vector<ShapeLine::Point> ShapeLine::Points(size_t atLeast, size_t least, size_t most, float filler) const {
  std::vector<Point> points;
  Paint paint = MainPaint();
  for (const Value& arg : statement.args) {
    if (arg.IsWord()) {
      paint = PaintOf(arg);
      continue;
    }
    std::vector<float> numbers = arg.Numbers();
    if (numbers.size() < least || numbers.size() > most)
      arg.Fail(fmt::format("expected {} numbers: {}", least, arg.text));
    numbers.resize(4, filler);
    points.push_back({{numbers[0], numbers[1], numbers[2], numbers[3]}, paint});
  }
  if (points.size() < atLeast) statement.Fail(fmt::format("{} needs at least {} points", statement.keyword, atLeast));
  return points;
}

const Value& ShapeLine::SizeArg() const {
  const auto isSize = [](const Value& arg) { return !arg.IsWord(); };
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
  const bool isTeam = color.text.substr(0, color.text.find('*')) == "team";
  return {palette.Get(color), isTeam ? Finish::Team : placement.finish};
}

Paint ShapeLine::Striped(Paint paint, int side) const {
  const Value* stripes = statement.Find("stripes");
  return stripes && side / std::max(1, statement.Integer("stripe", 1)) % 2 ? PaintOf(*stripes) : paint;
}

int ShapeLine::Sides(float radius) const {
  const float thinning = placement.coarse ? kCoarseDetail : 1;
  if (const Value* given = statement.Find("sides")) {
    const int sides = std::clamp(given->Integer(), 3, kMostCount);
    return std::min(sides, std::max(kFewestSides, static_cast<int>(std::round(sides * thinning / 2)) * 2));
  }
  const float placedRadius = radius * std::cbrt(std::abs(glm::determinant(placement.matrix)));
  const float wanted = std::min<float>(kSidesAtRadiusOne * std::sqrt(placedRadius), kMostSides);
  const float pairs = std::min<float>(wanted * placement.detail * thinning, kMostCount) / 2;
  return std::max(kFewestSides, static_cast<int>(std::round(pairs)) * 2);
}

int ShapeLine::Count(std::string_view key, int fallback) const {
  const int count = std::clamp(statement.Integer(key, fallback), 1, kMostCount);
  return placement.coarse ? (count + 1) / 2 : count;
}

float ShapeLine::Bevel(float fallback) const {
  const float bevel = std::max(0.f, statement.Number("bevel", fallback));
  constexpr float kVisibleFromAfar = 0.1f;
  return placement.coarse && bevel < kVisibleFromAfar ? 0 : bevel;
}

}  // namespace windup::bake
