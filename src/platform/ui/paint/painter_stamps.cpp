/*
 * Draws plates, pictures and glyphs as stamps, which are made for one size in pixels and looked up
 * in the atlas by a key. The drawing methods turn canvas units into pixels, give the atlas a
 * callback that makes the stamp, and pass the entry's texels on as quads. The quads carry the
 * tint, so it is no part of a key. Large pictures on the screen bypass the atlas and become
 * insets.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/ui/paint/painter.h"

namespace windup {
namespace {

constexpr float kTallestShading = 160;  // canvas units; the middle of a taller plate is stretched
constexpr int kStretchTexels = 2;
constexpr float kSmallText = 32;  // pixels to the em; smaller glyphs are placed in fractions of a pixel
constexpr int kSmallTextPhases = 3;
constexpr float kSizeSteps = 4;  // per pixel, in which glyphs are told apart
// Texels. A larger picture on the screen, such as a backdrop, is drawn from a texture of its own rather than fill the
// atlas.
constexpr float kLargestStamp = 512 * 512;

Plate InPixels(Plate plate, float scale) {
  for (float* length : {&plate.radius, &plate.shadowBlur, &plate.shadowDrop}) *length *= scale;
  // Whole pixels keep these lines sharp.
  for (float* line : {&plate.rimWidth, &plate.lipHeight}) {
    // Zero stays zero and the sign survives: at a scale of 1.5 a lip of -3 becomes -5, and one of
    // 0.2 becomes 1.
    if (*line != 0) *line = std::copysign(std::max(1.f, std::round(std::abs(*line) * scale)), *line);
  }
  return plate;
}

std::uintptr_t HashOf(const Plate& plate) {
  // Goes by the raw bytes, so a member that brings padding could make equal plates differ.
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&plate), sizeof plate});
}

// How far from its sides a plate stops changing.
glm::ivec2 CornerOf(const Plate& plate, glm::ivec2 size) {
  const float radius = std::min(plate.radius, std::min(size.x, size.y) / 2.f);
  // On a large plate with radius 10, rim 2, lip 3, blur 4 and drop 5, the side is 10 + 4 + 1 = 15
  // and the height 15 + 3 + 5 = 23.
  const float side = std::max(radius, plate.rimWidth + std::abs(plate.lipHeight)) + plate.shadowBlur + 1;
  return glm::ceil(Vec2(side, side + std::abs(plate.lipHeight) + std::abs(plate.shadowDrop)));
}

}  // namespace

bool Painter::IsOnPixelGrid() const { return output == &list.screen && state.placement.axes == glm::mat2(1); }

Vec2 Painter::Snapped(Vec2 own) const {
  if (!IsOnPixelGrid()) return own;
  // Rounds in canvas space and goes back: with origin 0.3 and scale 2, 1 becomes 3 / 2 - 0.3 =
  // 1.2.
  return glm::round((state.placement.origin + own) * scale) / scale - state.placement.origin;
}

void Painter::DrawPlate(const Plate& inUnits, const Area& wanted, Color color) {
  const Area area{Snapped(wanted.min), Snapped(wanted.max)};
  const glm::ivec2 size = glm::round(area.Size() * scale);
  if (size.x < 1 || size.y < 1) return;

  const Plate plate = InPixels(inUnits, scale);
  const glm::ivec2 corner = CornerOf(plate, size);
  glm::ivec2 stamped = 2 * corner + kStretchTexels;
  // A face that shades needs its rows, while a plain one can be stretched from two. At scale 1 a
  // corner of 23 gives 48 rows, raised here to 160 and then limited to the plate's own height.
  if (plate.top != plate.bottom || plate.shine > 0) stamped.y = std::max<int>(stamped.y, kTallestShading * scale);
  stamped = glm::min(stamped, size);
  // The -1 keeps plates apart from pictures, which have -2. The hash is of lengths in pixels, so
  // it follows the scale.
  const Atlas::Entry& entry =
      atlas.Get({HashOf(plate), stamped.x, stamped.y, -1, 0}, [&] { return StampOf(plate, stamped); });

  const Vec2 fixed = glm::min(Vec2(corner), Vec2(stamped) / 2.f);
  // StampOf sets the corner to minus its margin, so subtracting it widens the border by the
  // margin, and insetting by it grows the area to hold the shadow.
  const Vec2 border = fixed - entry.corner;
  AddSlices(area.Inset(entry.corner.x / scale), area.Inset({fixed.x / scale, fixed.y / scale}), entry.texels,
            entry.texels.Inset({border.x, border.y}), color, plate.top.a == 0 && plate.bottom.a == 0);
}

const Atlas::Entry& Painter::PictureEntry(const std::shared_ptr<const Picture>& picture, glm::ivec2 size) {
  size = glm::clamp(size, glm::ivec2(1), glm::ivec2(picture->Width(), picture->Height()));
  return atlas.Get({reinterpret_cast<std::uintptr_t>(picture.get()), size.x, size.y, -2, 0}, [&] {
    // The key is the picture's address, so the picture has to stay alive: another one at the same
    // address would be taken for it.
    atlas.Keep(picture);
    return StampOf(*picture, size);
  });
}

void Painter::DrawPicture(const std::shared_ptr<const Picture>& picture, const Area& wanted, Color color) {
  const Vec2 size = glm::max(glm::round(wanted.Size() * scale), 1.f);
  const Area area = IsOnPixelGrid() ? Area{Snapped(wanted.min), Snapped(wanted.min) + size / scale} : wanted;
  if (output == &list.screen && size.x * size.y > kLargestStamp) return AddPictureOfItsOwn(picture, area, color);
  const Area texels = PictureEntry(picture, size).texels;
  // An enlarged picture must not fade into its neighbours in the atlas.
  if (!texels.IsEmpty()) AddQuad(area, texels.Size() == size ? texels : texels.Inset(0.5f), color);
}

void Painter::AddPictureOfItsOwn(const std::shared_ptr<const Picture>& picture, const Area& area, Color color) {
  const std::size_t below = output->indices.size();
  const Vec2 whole(picture->Width(), picture->Height());
  // The texture's rows count from the top.
  AddQuad(area, {{0, whole.y}, {whole.x, 0}}, color, whole);
  // Cuts or the clip may have left nothing, and then there is no range of indices to draw.
  if (output->indices.size() == below) return;
  const auto inPixels = [this](const Area& own) { return Area{own.min * scale, own.max * scale}; };
  list.insets.push_back({nullptr, below, inPixels(state.placement.Bounds()), inPixels(state.clip), state.tint.a,
                         picture, output->indices.size()});
}

void Painter::DrawSlicedPicture(const std::shared_ptr<const Picture>& picture, Edges border, const Area& area,
                                Color color) {
  const Area texels = PictureEntry(picture, {picture->Width(), picture->Height()}).texels;
  // Borders too wide for the area shrink together: 20 and 20 in 30 are squeezed by 0.75 to 15
  // each. The 1 avoids a division by zero.
  const Vec2 squeeze = glm::min(area.Size() / glm::max(border.Total(), 1.f), 1.f);
  const Area inner{area.min + border.BottomLeft() * squeeze, area.max - border.TopRight() * squeeze};
  AddSlices(area, inner, texels, texels.Inset(border), color, false);
}

void Painter::DrawGlyph(const Font& font, unsigned glyph, float em, float spread, Vec2 pen, Color color) {
  // Sizes that round to the same quarter of a pixel share a stamp: 15.15 pixels make 61 steps, or
  // 15.25.
  const int emSteps = std::lround(em * scale * kSizeSteps);
  const int spreadSteps = std::lround(spread * scale * kSizeSteps);
  int phase = 0;
  Vec2 place = Snapped(pen);
  if (IsOnPixelGrid() && em * scale < kSmallText) {
    // Snapping leaves up to half a pixel over, told apart in thirds: 0.4 gives 1.2 and so phase 1,
    // while 0.5 gives 1.5, which rounds to 2 and is clamped to 1.
    phase = std::lround((pen.x - place.x) * scale * kSmallTextPhases);
    phase = std::clamp(phase, -kSmallTextPhases / 2, kSmallTextPhases / 2);
  }

  const Atlas::Entry& entry =
      atlas.Get({reinterpret_cast<std::uintptr_t>(&font), glyph, emSteps, spreadSteps, phase}, [&] {
        const float shift = static_cast<float>(phase) / kSmallTextPhases;
        return StampOf(font.Rasterise(glyph, emSteps / kSizeSteps, spreadSteps / kSizeSteps, shift));
      });
  if (entry.texels.IsEmpty()) return;
  place += entry.corner / scale;
  AddQuad({place, place + entry.texels.Size() / scale}, entry.texels, color);
}

}  // namespace windup
