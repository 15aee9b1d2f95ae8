#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/ui/paint/font.h"
#include "platform/ui/plate.h"

namespace windup {

using Texel = std::array<std::uint8_t, 4>;

inline Color Premultiplied(Color color) { return {Vec3(color) * color.a, color.a}; }
Texel ToTexel(Color premultiplied);

// Something drawn into pixels at the size at which it is shown: premultiplied, bottom row first.
struct Stamp {
  glm::ivec2 size{0};
  glm::ivec2 corner{0};  // from the point by which it is placed to its bottom left pixel
  std::vector<Texel> texels;
};

Stamp StampOf(const GlyphBitmap& glyph);
// No larger than the picture.
Stamp StampOf(const Picture& picture, glm::ivec2 size);
// The plate's lengths are in pixels. The stamp reaches beyond `size` on every side, for the shadow.
Stamp StampOf(const Plate& plate, glm::ivec2 size);

}  // namespace windup
