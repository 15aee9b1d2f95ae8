#include "platform/render/sprite_sheet.h"

#include <algorithm>
#include <numbers>

namespace windup {
namespace {

constexpr int kCell = 128;  // pixels
constexpr int kColumns = 4;
constexpr int kSide = kCell * kColumns;
constexpr float kMargin = 4.f / kCell;  // keeps the neighbours out of the smaller mipmaps
constexpr float kPi = std::numbers::pi_v<float>;

struct Texel {
  float alpha;
  float brightness = 1;
};

// From the distance to a shape's outline, negative inside.
float Cover(float distance) { return Clamp01(0.5f - distance * kCell / 3); }

float RoundedBox(Vec2 p, Vec2 half, float radius) {
  const Vec2 q = glm::abs(p) - half + radius;
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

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
  for (const Vec3 lobe : kLobes) distance = std::min(distance, glm::distance(p, Vec2(lobe)) - lobe.z);
  return distance;
}

float Teardrop(Vec2 p) {
  const float rise = Clamp01((p.y + 0.3f) / 1.22f);
  return glm::distance(p, Vec2(0.14f * std::sin(rise * 4.5f) * rise, rise * 1.22f - 0.3f)) -
         glm::mix(0.66f, 0.03f, glm::smoothstep(0.f, 1.15f, rise) / 0.95f);
}

// The point runs from -1 to 1, with y up.
Texel Paint(SpriteShape shape, Vec2 p) {
  const float r = glm::length(p);
  switch (shape) {
    case SpriteShape::Glow: return {std::pow(Clamp01(1 - r * r), 2.5f)};
    case SpriteShape::Dot: return {Cover(r - 0.97f)};
    case SpriteShape::Puff:
      return {Cover(Cloud(p)), glm::mix(1.f, 0.86f, glm::smoothstep(-0.04f, 0.04f, Cloud(p + Vec2(0.12f, -0.22f))))};
    case SpriteShape::Star: return {Cover(Spikes(p, 5, 0.4f, 0.1f))};
    case SpriteShape::Sparkle: return {Cover(Spikes(p, 4, 0.22f, 0.03f))};
    case SpriteShape::Ring: return {Cover(std::abs(r - 0.91f) - 0.06f)};
    case SpriteShape::Chip: return {Cover(RoundedBox(p, {0.95f, 0.6f}, 0.15f))};
    case SpriteShape::Cross:
      return {Cover(std::min(RoundedBox(p, {0.95f, 0.32f}, 0.16f), RoundedBox(p, {0.32f, 0.95f}, 0.16f)))};
    case SpriteShape::Burst: return {Cover(Spikes(p, 9, 0.56f, 0.03f))};
    case SpriteShape::Flame: return {Cover(Teardrop(p))};
    case SpriteShape::Shadow: return {1 - glm::smoothstep(0.55f, 1.f, r)};
    default: return {1 - glm::smoothstep(0.55f, 1.f, std::abs(p.y))};
  }
}

std::shared_ptr<const Picture> PaintSheet() {
  std::vector<uint8_t> rgba(kSide * kSide * 4);
  for (int cell = 0; cell < static_cast<int>(SpriteShape::Count); ++cell) {
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        const Vec2 point = ((Vec2(x, y) + 0.5f) / float{kCell} - 0.5f) * Vec2(2, -2) / (1 - 2 * kMargin);
        const Texel texel = Paint(static_cast<SpriteShape>(cell), point);
        uint8_t* pixel = &rgba[((cell / kColumns * kCell + y) * kSide + cell % kColumns * kCell + x) * 4];
        std::fill_n(pixel, 3, static_cast<uint8_t>(texel.brightness * 255));
        pixel[3] = static_cast<uint8_t>(texel.alpha * 255);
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
  return (Vec2(cell % kColumns, cell / kColumns) + kMargin + point * (1 - 2 * kMargin)) / float{kColumns};
}

}  // namespace windup
