/*
 * Wraps one FreeType face: metrics are read in the font's own units and divided by the units per
 * em, while `Rasterise` works in pixels. A glyph passes from outline through optional widening to
 * a coverage bitmap, whose rows are then flipped. The face reads from `bytes` for as long as it
 * lives, so that string must stay unchanged.
 */
#include "platform/ui/paint/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

#include "platform/assets/asset_error.h"

namespace windup {
namespace {

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

// The glyph's outline, drawn with a round pen.
void Stroke(FT_Library library, FT_Glyph& glyph, float radius) {
  FT_Stroker stroker = nullptr;
  // FreeType returns nonzero on failure; the glyph then stays as it was, not widened.
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, Fixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Takes the outer border only and replaces the glyph with it, so the result is a filled, wider
  // shape and not a ring.
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& source) {
  const glm::ivec2 size(source.bitmap.width, source.bitmap.rows);
  // FreeType gives the height of the top edge above the baseline. A top of 10 with 12 rows puts
  // the bottom at -2.
  GlyphBitmap bitmap{size, {source.left, source.top - size.y}, std::vector<std::uint8_t>(size.x * size.y)};
  for (int row = 0; row < size.y; ++row) {
    // The source has its top row first, and its rows may be padded, so `pitch` is the step between
    // them, not the width.
    std::copy_n(source.bitmap.buffer + (size.y - 1 - row) * source.bitmap.pitch, size.x,
                bitmap.coverage.begin() + row * size.x);
  }
  return bitmap;
}

}  // namespace

std::shared_ptr<const Font> Font::Decode(std::string_view bytes) { return std::make_shared<Font>(std::string(bytes)); }

Font::Font(std::string file) : bytes(std::move(file)) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened)) throw AssetError("FreeType does not start");
  // Owned before the face is opened, so that a throw below still releases the library.
  library.reset(opened, FT_Done_FreeType);
  const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
  if (FT_New_Memory_Face(opened, data, std::ssize(bytes), 0, &face) || !FT_IS_SCALABLE(face)) {
    throw AssetError("not a scalable font");
  }
  // The top of an H stands for the height of capitals; if it cannot be loaded, the default
  // remains.
  if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) {
    capitalHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
  }
}

unsigned Font::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

float Font::Advance(unsigned glyph) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

float Font::Kerning(unsigned left, unsigned right) const {
  FT_Vector kerning{};
  FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphBitmap Font::Rasterise(unsigned index, float em, float spread, float shift) const {
  FT_Glyph glyph = nullptr;
  // With no resolution given FreeType assumes 72 dpi, where a point is a pixel. This changes the
  // size and glyph slot of the shared face, so calls on one font must not overlap even though the
  // method is const.
  if (FT_Set_Char_Size(face, 0, Fixed(em), 0, 0) ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (spread > 0) Stroke(library.get(), glyph, spread);
  const FT_Vector origin{Fixed(shift), 0};
  // On success the outline is freed and `glyph` points at a bitmap glyph, which makes the cast
  // below valid. On failure it is still the outline; either way it is released once, after the
  // copy.
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
  const GlyphBitmap bitmap = drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap();
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace windup
