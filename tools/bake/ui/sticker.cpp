/*
 * Gives a drawing a bevel and an ink outline, both worked out from its alpha alone. The outline is
 * gathered as a coverage map, and the bevelled paint is then laid over it. The picture keeps its
 * size, so an outline that reaches past the border is cut off.
 */
#include "bake/ui/sticker.h"

#include <algorithm>
#include <cmath>

namespace windup::bake {
namespace {

// In outline widths.
constexpr float kDrop = 0.6f;
// How far above a pixel must be clear for it to catch light, and below, how far beneath for shade.
constexpr float kLightDepth = 0.5f;
constexpr float kShadeDepth = 0.9f;

constexpr float kLight = 0.45f;
constexpr Vec3 kShade{0.84f, 0.76f, 0.76f};

// Outside the picture counts as clear, so paint that touches the border has an edge there.
bool IsOnEdge(const Raster& drawing, int x, int y) {
  const float around =
      std::min({drawing.At(x - 1, y).a, drawing.At(x + 1, y).a, drawing.At(x, y - 1).a, drawing.At(x, y + 1).a});
  return drawing.At(x, y).a > 0.05f && around < 0.95f;
}

// How much of each pixel the outline covers: a round pen, drawn down a little, at every pixel of the edge.
std::vector<float> Outline(const Raster& drawing, float width) {
  std::vector<float> coverage(drawing.colors.size());
  // At a width of 10 this is 17 pixels: 10 for the pen, 6 for the drop and 1 for the edge pixel's
  // own alpha.
  const int reach = std::ceil(width * (1 + kDrop)) + 1;
  for (int y = 0; y < drawing.height; ++y) {
    for (int x = 0; x < drawing.width; ++x) {
      if (!IsOnEdge(drawing, x, y)) continue;
      // A fainter edge pixel pushes the outline out less, which keeps it smooth.
      const float radius = width + drawing.At(x, y).a;
      for (int row = std::max(0, y - reach); row <= std::min(drawing.height - 1, y + reach); ++row) {
        // Zero along the pen's downward stroke, so only the part beyond its ends counts as
        // distance.
        const float down = row - std::clamp<float>(row, y, y + width * kDrop);
        for (int column = std::max(0, x - reach); column <= std::min(drawing.width - 1, x + reach); ++column) {
          float& covered = coverage[row * drawing.width + column];
          // The largest stamp wins; adding them up would thicken the soft rim.
          covered = std::max(covered, Clamp01(radius - glm::length(Vec2(column - x, down))));
        }
      }
    }
  }
  return coverage;
}

Vec3 Bevelled(const Raster& drawing, int x, int y, float outline) {
  const float light = 1 - drawing.At(x, y - std::lround(outline * kLightDepth)).a;
  const float shade = 1 - drawing.At(x, y + std::lround(outline * kShadeDepth)).a;
  const Vec3 color = drawing.At(x, y);
  // Nothing below a brightest channel of 0.25, in full from 0.5.
  const float paint = glm::smoothstep(0.25f, 0.5f, std::max({color.r, color.g, color.b}));  // ink catches no light
  return glm::mix(color * glm::mix(kOne, kShade, shade), kOne, light * kLight * paint);
}

}  // namespace

Raster AsSticker(const Raster& drawing, float outline, Color ink) {
  const std::vector<float> coverage = Outline(drawing, outline);
  Raster sticker{drawing.width, drawing.height};
  for (int y = 0; y < drawing.height; ++y) {
    for (int x = 0; x < drawing.width; ++x) {
      const float alpha = drawing.At(x, y).a;
      // Where the drawing is half clear, ink shows through by half; where it is clear, only ink is
      // left.
      sticker.colors.emplace_back(glm::mix(Vec3(ink), Bevelled(drawing, x, y, outline), alpha),
                                  std::max(alpha, coverage[y * drawing.width + x]));
    }
  }
  return sticker;
}

}  // namespace windup::bake
