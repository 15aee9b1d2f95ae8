/*
 * Shapes, measures and paints a text, and places the caret in it. Measuring and drawing keep
 * separate memos, since they may ask for different rooms and would otherwise replace each other's
 * result. `CaretAt` and `Paint` both go through `Shape` and `Origin`, so a click meets the glyphs
 * where they are drawn, even when the text has slid sideways.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/paint/painter.h"
#include "platform/ui/rect.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

constexpr float kCaretWidth = 2.5f;
constexpr float kBlinkSeconds = 1;

float CaretX(const ShapedText& shaped, int index) {
  return index < std::ssize(shaped.glyphs) ? shaped.glyphs[index].position.x : shaped.size.x;
}

}  // namespace

// The reference shows the latest request only; the next different one overwrites the result behind
// it.
const ShapedText& Text::Memo::Shape(const TextRequest& wanted) {
  if (request != wanted) shaped = Current<TextShaper>().Shape(*(request = wanted));
  return shaped;
}

Area Text::Room(Vec2 rectSize) const { return Area{Vec2(0), rectSize}.Inset(margin).Inset({outline, 0}); }

const ShapedText& Text::Shape(const Area& room) {
  return drawn.Shape({text, typeface, size, scrolls ? Vec2(kUnbounded) : room.Size(), wraps, align.x});
}

Vec2 Text::Measure(Vec2 offered) {
  const Vec2 room{Room(offered).Size().x, kUnbounded};
  // Adds back what `Room` takes off: the margin, and the outline on both sides.
  return measured.Shape({text, typeface, size, room, wraps}).size + margin.Total() + Vec2(2 * outline, 0);
}

void Text::SetCaret(std::optional<int> index) {
  caret = index;
  // Restarts the blinking, so that the caret is visible right after it is set.
  caretTime = Time::Real();
}

int Text::CaretAt(Vec2 screenPoint) {
  const Placement placement = PlacementOf(*object);
  const Area room = Room(placement.size);
  const ShapedText& shaped = Shape(room);
  const float x = placement.ToOwn(screenPoint).x - Origin(shaped, room).x;
  // Steps over a glyph once x is past its middle: with a glyph from 0 to 10, an x of 4 stays
  // before it and 6 goes after it.
  int index = 0;
  while (index < std::ssize(shaped.glyphs) && CaretX(shaped, index) + CaretX(shaped, index + 1) < 2 * x) ++index;
  return index;
}

Vec2 Text::Origin(const ShapedText& shaped, const Area& room) {
  const Vec2 spare = room.Size() - shaped.size;
  const Vec2 aligned = room.min + spare * align;
  if (!scrolls || spare.x >= kCaretWidth) return aligned;

  const float x = CaretX(shaped, caret.value_or(0));
  // Slides no further than the caret needs. In a room 100 wide, a text of 150 with the caret at
  // its end slides by 52.5, caret included; a caret moved back to 20 then reduces that to 20.
  slide = std::min({std::max(slide, x + kCaretWidth - room.Size().x), x, kCaretWidth - spare.x});
  return {room.min.x - slide, aligned.y};
}

void Text::Paint(Painter& painter) {
  const Area room = Room(painter.Size());
  if ((text.empty() && !caret) || color.a <= 0 || room.IsEmpty()) return;
  const ShapedText& shaped = Shape(room);
  const Vec2 origin = Origin(shaped, room);
  // The shaped em may differ from the size asked for, so outline and shadow are scaled along with
  // the glyphs.
  const float shrink = shaped.em / size;
  const Color edge{Vec3(outlineColor), outlineColor.a * color.a};

  if (scrolls) painter.CutTo(room);
  if (shadowDrop > 0) PaintLayer(painter, shaped, origin - Vec2(0, shadowDrop * shrink), outline * shrink, edge);
  if (outline > 0) PaintLayer(painter, shaped, origin, outline * shrink, edge);
  PaintLayer(painter, shaped, origin, 0, color);
  if (caret && std::fmod(Time::Real() - caretTime, kBlinkSeconds) < kBlinkSeconds / 2) {
    const Vec2 foot = origin + Vec2(CaretX(shaped, *caret), 0);
    painter.DrawPlate({}, {foot, foot + Vec2(kCaretWidth, shaped.size.y)}, color);
  }
  painter.SetCuts({});
}

void Text::PaintLayer(Painter& painter, const ShapedText& shaped, Vec2 origin, float spread, Color ink) const {
  for (const ShapedGlyph& glyph : shaped.glyphs) {
    painter.DrawGlyph(*glyph.font, glyph.index, shaped.em, spread, origin + glyph.position, ink);
  }
}

}  // namespace windup
