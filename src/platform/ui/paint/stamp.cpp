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
  const Vec2 beyond = glm::abs(point - box.Centre()) - half + radius;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

float Coverage(const Area& box, float radius, Vec2 point) { return Clamp01(0.5f - DistanceTo(box, radius, point)); }

Color Over(Color above, Color below) { return above + below * (1 - above.a); }

Color FaceAt(const Plate& plate, const Area& face, float radius, Vec2 point) {
  const float height = Clamp01((point.y - face.min.y) / std::max(face.Size().y, 1.f));
  const Color color = glm::mix(Premultiplied(plate.bottom), Premultiplied(plate.top), height);
  if (plate.shine <= 0) return color;

  const float band = std::max(1.5f, plate.lipHeight * 0.4f);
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
  if (plate.rimWidth > 0) color = glm::mix(Premultiplied(plate.rim), color, Coverage(inner, innerRadius, point));

  const float blur = std::max(plate.shadowBlur, 0.5f);
  const float shade = 1 - glm::smoothstep(-blur, blur, DistanceTo(box, radius, point + Vec2(0, plate.shadowDrop)));
  return glm::mix(Premultiplied(plate.shadow) * shade, color, Coverage(box, radius, point));
}

// Averages each line of `source` down to `length` values, and writes the lines as columns.
std::vector<Color> ShrinkAndTurn(const std::vector<Color>& source, int sourceLength, int length) {
  const int lines = std::ssize(source) / sourceLength;
  const float span = static_cast<float>(sourceLength) / length;
  std::vector<Color> turned(lines * length);
  for (int line = 0; line < lines; ++line) {
    for (int i = 0; i < length; ++i) {
      const float from = i * span;
      const float to = std::min<float>(from + span, sourceLength);
      Color sum{0};
      for (int at = from; at < to; ++at) {
        sum += source[line * sourceLength + at] * (std::min<float>(at + 1, to) - std::max<float>(at, from));
      }
      turned[i * lines + line] = sum / span;
    }
  }
  return turned;
}

}  // namespace

Texel ToTexel(Color premultiplied) {
  const glm::vec<4, std::uint8_t> bytes = glm::clamp(premultiplied, 0.f, 1.f) * 255.f + 0.5f;
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Stamp StampOf(const GlyphBitmap& glyph) {
  Stamp stamp{glyph.size, glyph.corner};
  for (const std::uint8_t value : glyph.coverage) stamp.texels.push_back({value, value, value, value});
  return stamp;
}

Stamp StampOf(const Picture& picture, glm::ivec2 size) {
  const std::span<const std::uint8_t> bytes = picture.Pixels();
  std::vector<Color> colors;
  colors.reserve(bytes.size() / 4);
  for (int row = picture.Height() - 1; row >= 0; --row) {
    for (int column = 0; column < picture.Width(); ++column) {
      const std::uint8_t* pixel = &bytes[4 * (row * picture.Width() + column)];
      colors.push_back(Premultiplied(Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f));
    }
  }
  Stamp stamp{size};
  for (const Color& color : ShrinkAndTurn(ShrinkAndTurn(colors, picture.Width(), size.x), picture.Height(), size.y)) {
    stamp.texels.push_back(ToTexel(color));
  }
  return stamp;
}

Stamp StampOf(const Plate& plate, glm::ivec2 size) {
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
