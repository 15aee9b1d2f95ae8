#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace windup {

struct GlyphBitmap {
  glm::ivec2 size{0};
  glm::ivec2 corner{0};                // from the pen to the bottom left pixel
  std::vector<std::uint8_t> coverage;  // bottom row first
};

// A TrueType or OpenType font. Lengths are in ems.
class Font {
 public:
  static constexpr std::string_view kExtension = ".font";
  static std::shared_ptr<const Font> Decode(std::string_view bytes);

  // Throws AssetError.
  explicit Font(std::string bytes);

  // 0 if it has none.
  unsigned GlyphOf(char32_t character) const;
  float Advance(unsigned glyph) const;
  float Kerning(unsigned left, unsigned right) const;
  float CapitalHeight() const { return capitalHeight; }

  // In pixels: the em, how far the shape is widened all round, and how far it is moved to the right.
  GlyphBitmap Rasterise(unsigned glyph, float em, float spread, float shift) const;

 private:
  std::string bytes;
  std::shared_ptr<FT_LibraryRec_> library;
  FT_FaceRec_* face = nullptr;  // goes with the library
  float capitalHeight = 0.7f;
};

}  // namespace windup
