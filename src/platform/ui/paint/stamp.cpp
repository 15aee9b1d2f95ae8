/*
 * Computes the pixels of glyph, picture and plate stamps. For each pixel of a plate, DistanceTo
 * measures how far it is from a rounded box, Coverage turns that into a smooth edge, and PlateAt
 * and FaceAt layer the colours by it. Pictures are shrunk by averaging. Colours are premultiplied
 * before they are mixed, and ToTexel packs plates and pictures into bytes at the end.
 */
#include "platform/ui/paint/stamp.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/area.h"

namespace windup {
namespace {

constexpr float kEdgeLight = 0.65f;  // of a plate's shine, along the face's upper edge
constexpr float kHalfLight = 0.2f;   // and over its upper half

// Negative inside.
float DistanceTo(const Area& box, float radius, Vec2 point) {
  const Vec2 half = box.Size() * 0.5f;
  radius = glm::clamp(radius, 0.f, std::max(0.f, std::min(half.x, half.y)));
  // In a square box of 10 with radius 0, the centre gives -5 on both axes and so a distance of -5;
  // a point 2 past the middle of a side gives 2.
  const Vec2 beyond = glm::abs(point - box.Centre()) - half + radius;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

// A pixel whose centre lies on the edge is half covered, and one half a pixel further out not at
// all, so lengths must be in pixels.
float Coverage(const Area& box, float radius, Vec2 point) { return Clamp01(0.5f - DistanceTo(box, radius, point)); }

Color Over(Color above, Color below) { return above + below * (1 - above.a); }

Color FaceAt(const Plate& plate, const Area& face, float radius, Vec2 point) {
  const float height = Clamp01((point.y - face.min.y) / std::max(face.Size().y, 1.f));
  const Color color = glm::mix(Premultiplied(plate.bottom), Premultiplied(plate.top), height);
  if (plate.shine <= 0) return color;

  const float band = std::max(1.5f, plate.lipHeight * 0.4f);
  // Where the point moved up by `band` leaves the face, it lies in the strip along the upper edge.
  const float edge = 1 - Coverage(face, radius, point + Vec2(0, band));
  const Area upperHalf = Area{face.At({0, 0.5f}), face.max}.Inset({band * 2, band * 2, band * 2, 0});
  const float half = Coverage(upperHalf, radius - band * 2, point) * Coverage(face.Inset(band * 2), radius, point);
  return Over(kWhite * plate.shine * std::max(edge * kEdgeLight, half * kHalfLight), color);
}

Color PlateAt(const Plate& plate, const Area& box, Vec2 point) {
  const float radius = std::min(plate.radius, std::min(box.Size().x, box.Size().y) / 2);
  const float innerRadius = radius - plate.rimWidth;
  const Area inner = box.Inset(plate.rimWidth);
  const Area face = inner.Inset({0, std::max(-plate.lipHeight, 0.f), 0, std::max(plate.lipHeight, 0.f)});

  // The face is the inside, slid off the lip, so that a disc keeps its roundness.
  Color color = FaceAt(plate, face, innerRadius, point);
  if (plate.lipHeight != 0) {
    color = glm::mix(Premultiplied(plate.lip), color, Coverage(inner, innerRadius, point - Vec2(0, plate.lipHeight)));
  }
  // Without the test, a plate with no rim would have the rim's colour mixed into its smoothed
  // edge.
  if (plate.rimWidth > 0) color = glm::mix(Premultiplied(plate.rim), color, Coverage(inner, innerRadius, point));

  // smoothstep needs two different edges, even for a shadow without blur.
  const float blur = std::max(plate.shadowBlur, 0.5f);
  const float shade = 1 - glm::smoothstep(-blur, blur, DistanceTo(box, radius, point + Vec2(0, plate.shadowDrop)));
  // The plate replaces the shadow where it covers it, so a see-through face shows no shadow behind
  // it.
  return glm::mix(Premultiplied(plate.shadow) * shade, color, Coverage(box, radius, point));
}

// Premultiplied, but still from 0 to 255. Rows count from the bottom.
Color PixelOf(const std::uint8_t* bytes, glm::ivec2 size, int column, int row) {
  // Memory starts with the top row, so row 0 of 3 is read from the third.
  const std::uint8_t* pixel = bytes + 4 * ((size.y - 1 - row) * size.x + column);
  return Color(pixel[0], pixel[1], pixel[2], 255) * (pixel[3] / 255.f);
}

// The mean of the pixels under an area, each by its share.
Color MeanOf(const std::uint8_t* bytes, glm::ivec2 size, const Area& area) {
  Color sum{0};
  for (int row = area.min.y; row < area.max.y && row < size.y; ++row) {
    const float height = std::min<float>(row + 1, area.max.y) - std::max<float>(row, area.min.y);
    // When 3 columns become 2, the first takes column 0 whole and half of column 1. The test
    // against `size` stops an area that rounding has pushed past the last column.
    for (int column = area.min.x; column < area.max.x && column < size.x; ++column) {
      const float width = std::min<float>(column + 1, area.max.x) - std::max<float>(column, area.min.x);
      sum += PixelOf(bytes, size, column, row) * (width * height);
    }
  }
  return sum / (255 * area.Size().x * area.Size().y);
}

}  // namespace

Texel ToTexel(Color premultiplied) {
  // Clamping comes first, since converting a value outside a byte's range is undefined. Adding 0.5
  // rounds, so 0.5 becomes 128.
  const glm::vec<4, std::uint8_t> bytes = glm::clamp(premultiplied, 0.f, 1.f) * 255.f + 0.5f;
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Stamp StampOf(const GlyphBitmap& glyph) {
  Stamp stamp{glyph.size, glyph.corner};
  // Coverage in all four channels is premultiplied white, which the quad's colour can tint.
  for (const std::uint8_t value : glyph.coverage) stamp.texels.push_back({value, value, value, value});
  return stamp;
}

Stamp StampOf(const Picture& picture, glm::ivec2 size) {
  const std::vector<std::uint8_t> pixels = picture.CopyPixels();
  const std::uint8_t* bytes = pixels.data();
  const glm::ivec2 whole{picture.Width(), picture.Height()};
  const Vec2 span = Vec2(whole) / Vec2(size);
  Stamp stamp{size};
  stamp.texels.reserve(size.x * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      stamp.texels.push_back(ToTexel(MeanOf(bytes, whole, {Vec2(x, y) * span, Vec2(x + 1, y + 1) * span})));
    }
  }
  return stamp;
}

Stamp StampOf(const Plate& plate, glm::ivec2 size) {
  // The same on every side, as DrawPlate grows its area by one axis alone. A blur of 4 and a drop
  // of 5 give 10, so 32 by 50 becomes 52 by 70.
  const int margin = 1 + static_cast<int>(std::ceil(plate.shadowBlur + std::abs(plate.shadowDrop)));
  Stamp stamp{size + 2 * margin, glm::ivec2(-margin)};
  for (int y = -margin; y < size.y + margin; ++y) {
    for (int x = -margin; x < size.x + margin; ++x) {
      stamp.texels.push_back(ToTexel(PlateAt(plate, {Vec2(0), size}, Vec2(x, y) + 0.5f)));
    }
  }
  return stamp;
}

}  // namespace windup
