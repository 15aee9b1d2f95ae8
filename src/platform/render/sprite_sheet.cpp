/*
 * Paints the sprite shapes into one sheet from formulas, and tells quads where in it to find them.
 * Most shapes are signed distances to an outline, which become a soft alpha and a darker rim.
 * Painting and lookup share the same grid and margin, so a change to one must be matched in the
 * other.
 */
#include "platform/render/sprite_sheet.h"

#include <algorithm>
#include <numbers>

namespace windup {
namespace {

constexpr int kCell = 128;  // pixels
// Four columns and four rows of cells give 512 pixels a side and room for 16 shapes; more would
// run past the buffer.
constexpr int kColumns = 4;
constexpr int kSide = kCell * kColumns;
// This is 1/32 of a cell, which leaves 120 pixels for the shape, or 60 for each unit of the point.
constexpr float kMargin = 4.f / kCell;  // keeps the neighbours out of the smaller mipmaps
constexpr float kPi = std::numbers::pi_v<float>;

// These multiply a particle's colour. The world is bright, so a shape needs a darker edge to stand out from it.
constexpr Vec3 kShaded{0.84f, 0.8f, 0.84f};
constexpr Vec3 kOutline{0.58f, 0.5f, 0.56f};
constexpr Vec3 kEmber{1, 0.58f, 0.25f};

// From the distance to a shape's outline, negative inside.
float Cover(float distance) { return Clamp01(0.5f - distance * kCell / 3); }

// The box is shrunk by the radius and the distance then reduced by it, which rounds the corners
// without moving the sides.
float RoundedBox(Vec2 p, Vec2 half, float radius) {
  const Vec2 q = glm::abs(p) - half + radius;
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// Folds the plane into half of one spike, so that a single edge from tip to notch describes them
// all. With five spikes the angle folds into 0 to 36 degrees. The cross product's sign tells
// inside from outside, and the tip is pulled in by the rounding so that it still ends at 0.97.
float Spikes(Vec2 p, int count, float inner, float rounding) {
  const float sector = kPi / count;
  const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), 2 * sector));
  const Vec2 folded = glm::length(p) * Vec2(std::sin(angle), std::cos(angle));
  const Vec2 tip(0, 0.97f - rounding);
  const Vec2 edge = inner * Vec2(std::sin(sector), std::cos(sector)) - tip;
  const Vec2 offset = folded - tip;
  const float distance = glm::length(offset - edge * Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge)));
  return std::copysign(distance, edge.x * offset.y - edge.y * offset.x) - rounding;
}

float Cloud(Vec2 p) {
  constexpr Vec3 kLobes[] = {{0, 0, 0.6f},          {-0.5f, 0.15f, 0.45f}, {0.02f, 0.5f, 0.47f},
                             {0.54f, 0.14f, 0.42f}, {0.3f, -0.45f, 0.45f}, {-0.33f, -0.45f, 0.4f}};
  float distance = 1;
  // Each lobe is a centre and a radius; the smallest distance joins the circles into one shape.
  for (const Vec3 lobe : kLobes) distance = std::min(distance, glm::distance(p, Vec2(lobe)) - lobe.z);
  return distance;
}

float Teardrop(Vec2 p) {
  // Measures from a bent spine that climbs from -0.3 to 0.92 while its radius shrinks from 0.66 to
  // about 0.03, which keeps the drop between roughly -0.96 and 0.95.
  const float rise = Clamp01((p.y + 0.3f) / 1.22f);
  return glm::distance(p, Vec2(0.14f * std::sin(rise * 4.5f) * rise, rise * 1.22f - 0.3f)) -
         glm::mix(0.66f, 0.03f, glm::smoothstep(0.f, 1.15f, rise) / 0.95f);
}

// The colour reaches `inside` only `width` within the outline, which leaves a rim of `edge`.
Color Edged(float distance, float width, Vec3 edge, Vec3 inside = kOne) {
  return {glm::mix(edge, inside, Cover(distance + width)), Cover(distance)};
}

// The point runs from -1 to 1, with y up.
Color TexelOf(SpriteShape shape, Vec2 p) {
  const float r = glm::length(p);
  switch (shape) {
    case SpriteShape::Dot: return {kOne, Cover(r - 0.97f)};
    case SpriteShape::Puff:
      // The lit part is the same cloud shifted up and to the left, so shade remains at the lower
      // right.
      return Edged(Cloud(p), 0.045f, kShaded * kShaded, glm::mix(kShaded, kOne, Cover(Cloud(p + Vec2(0.12f, -0.25f)))));
    case SpriteShape::Star: return Edged(Spikes(p, 5, 0.4f, 0.1f), 0.09f, kOutline);
    case SpriteShape::Sparkle: return {kOne, Cover(Spikes(p, 4, 0.26f, 0.03f))};
    case SpriteShape::Ring: return {kOne, Cover(std::abs(r - 0.89f) - 0.08f)};
    case SpriteShape::Chip: return Edged(RoundedBox(p, {0.95f, 0.6f}, 0.15f), 0.12f, kShaded * kShaded);
    case SpriteShape::Cross:
      return Edged(std::min(RoundedBox(p, {0.95f, 0.38f}, 0.18f), RoundedBox(p, {0.38f, 0.95f}, 0.18f)), 0.11f,
                   kOutline);
    case SpriteShape::Burst: return Edged(Spikes(p, 9, 0.56f, 0.03f), 0.13f, kEmber);
    case SpriteShape::Flame: return Edged(Teardrop(p), 0.22f, kEmber);
    case SpriteShape::Shadow: return {kOne, 1 - glm::smoothstep(0.55f, 1.f, r)};
    default:  // a ribbon's band
      return {kOne, 1 - glm::smoothstep(0.55f, 1.f, std::abs(p.y))};
  }
}

std::shared_ptr<const Picture> PaintSheet() {
  std::vector<uint8_t> rgba(kSide * kSide * 4);
  for (int cell = 0; cell < static_cast<int>(SpriteShape::Count); ++cell) {
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        // Takes the texel's middle and turns y upward. Dividing by 0.9375 lets the margin run past
        // the shape: the first column lies at about -1.06.
        const Vec2 point = ((Vec2(x, y) + 0.5f) / float{kCell} - 0.5f) * Vec2(2, -2) / (1 - 2 * kMargin);
        const Color texel = TexelOf(static_cast<SpriteShape>(cell), point);
        // Cell 5 is in column 1 of row 1, so it starts at pixel 128, 128.
        uint8_t* pixel = &rgba[((cell / kColumns * kCell + y) * kSide + cell % kColumns * kCell + x) * 4];
        for (int channel = 0; channel < 4; ++channel) pixel[channel] = static_cast<uint8_t>(texel[channel] * 255);
      }
    }
  }
  return std::make_shared<Picture>(kSide, kSide, std::move(rgba));
}

}  // namespace

const std::shared_ptr<const Picture>& SpriteSheet() {
  static const std::shared_ptr<const Picture> sheet = PaintSheet();
  return sheet;
}

Vec2 SpriteUv(SpriteShape shape, Vec2 point) {
  const int cell = static_cast<int>(shape);
  // For cell 5, the point 0, 0 gives 1.03125 / 4, or pixel 132: the cell's start plus the margin
  // of 4.
  return (Vec2(cell % kColumns, cell / kColumns) + kMargin + point * (1 - 2 * kMargin)) / float{kColumns};
}

}  // namespace windup
