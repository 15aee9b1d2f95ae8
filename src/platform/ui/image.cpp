/*
 * Painting insets the rectangle by the margin, splits the filled part into convex pieces, and
 * draws the whole sprite once per piece under that piece's cuts. A sprite with a plate is drawn as
 * one; otherwise its picture is sliced, stretched or scaled in proportion.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/paint/painter.h"
#include "platform/ui/rect.h"

namespace windup {
namespace {

Vec2 SizeOf(const Picture& picture) { return {picture.Width(), picture.Height()}; }

// A filled image is drawn once for each convex piece of what is left of it.
std::vector<std::vector<Cut>> Pieces(Image::Fill fill, float amount, const Area& area) {
  if (amount >= 1) return {{}};
  if (fill == Image::Fill::Rightward) return {{{area.At({amount, 0}), {-1, 0}}}};
  if (fill == Image::Fill::Upward) return {{{area.At({0, amount}), {0, -1}}}};

  const float angle = amount * 2 * glm::pi<float>();
  // A cut is a point and the direction of the side that is kept. At 0.25 the hand keeps the upper
  // half, which with the right half leaves the top right quarter. Beyond 0.5 the sector is no
  // longer convex, so the right half becomes a piece of its own.
  const Cut hand{area.Centre(), {-std::cos(angle), std::sin(angle)}};
  const Cut rightHalf{area.Centre(), {1, 0}};
  const Cut leftHalf{area.Centre(), {-1, 0}};
  if (amount <= 0.5f) return {{rightHalf, hand}};
  return {{rightHalf}, {leftHalf, hand}};
}

}  // namespace

void Image::SetNativeSize() {
  Rect* rect = object->Get<Rect>();
  if (rect && sprite.GetPicture()) rect->size = SizeOf(*sprite.GetPicture());
}

void Image::Paint(Painter& painter) {
  const Area area = Area{Vec2(0), painter.Size()}.Inset(margin);
  // Written as a negation so that a NaN amount also draws nothing.
  if (!sprite || area.IsEmpty() || color.a <= 0 || !(fillAmount > 0)) return;
  Area plateArea = area;
  if (fill == Fill::Rightward) {  // a bar keeps its round end
    // The plate shrinks with the fill but never below its height. In a 100 by 20 bar, 0.6 gives a
    // plate 60 wide; 0.1 gives one 20 wide, which the cut trims to 10.
    plateArea.max.x = std::min(area.max.x, std::max(area.At({fillAmount, 0}).x, area.min.x + area.Size().y));
  }
  for (const std::vector<Cut>& piece : Pieces(fill, fillAmount, area)) {
    painter.SetCuts(piece);
    sprite.GetPlate() ? painter.DrawPlate(*sprite.GetPlate(), plateArea, color) : PaintPicture(painter, area);
  }
  painter.SetCuts({});
}

void Image::PaintPicture(Painter& painter, const Area& area) const {
  const std::shared_ptr<const Picture>& picture = sprite.GetPicture();
  if (!picture) return;
  // A border takes precedence over `scaling`.
  if (sprite.border != Edges()) return painter.DrawSlicedPicture(picture, sprite.border, area, color);
  if (scaling == Scaling::Stretch) return painter.DrawPicture(picture, area, color);

  const Vec2 ratio = area.Size() / SizeOf(*picture);
  // For a 200 by 100 picture in a 100 by 100 area, Fit takes 0.5 and shows it 100 by 50; Cover
  // takes 1 and cuts the overhanging sides off.
  const float scale = scaling == Scaling::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  const Vec2 half = SizeOf(*picture) * scale * 0.5f;
  if (scaling == Scaling::Cover) painter.CutTo(area);
  painter.DrawPicture(picture, {area.Centre() - half, area.Centre() + half}, color);
}

}  // namespace windup
