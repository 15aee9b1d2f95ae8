#pragma once

#include <optional>
#include <string>

#include "platform/ui/paint/text_shaper.h"
#include "platform/ui/widget.h"

namespace windup {

// Shows UTF-8 text, with no markup, in its object's rectangle. Text that does not fit shrinks, and at half its size is
// cut short with an ellipsis. Just assign to `text`: it is shaped only when it is drawn.
class Text : public Graphic {
 public:
  explicit Text(std::string text = "") : text(std::move(text)) {}

  std::string text;
  Typeface typeface = Typeface::Body;
  float size = 24;  // canvas units to the em
  Vec2 align = Anchor::kCentre;
  bool wraps = false;
  bool scrolls = false;  // as in a field: it keeps its size, and slides to show the caret

  float outline = 0;     // canvas units
  float shadowDrop = 0;  // canvas units; the shadow has the outline's colour
  Color outlineColor{0, 0, 0, 1};

  // Before the character of that index.
  void SetCaret(std::optional<int> index);
  int CaretAt(Vec2 screenPoint);

  void Paint(Painter& painter) override;
  Vec2 Measure(Vec2 offered) override;

 private:
  // Remembers the last result.
  class Memo {
   public:
    const ShapedText& Shape(const TextRequest& wanted);

   private:
    std::optional<TextRequest> request;
    ShapedText shaped;
  };

  Area Room(Vec2 rectSize) const;
  const ShapedText& Shape(const Area& room);
  Vec2 Origin(const ShapedText& shaped, const Area& room);
  void PaintLayer(Painter& painter, const ShapedText& shaped, Vec2 origin, float spread, Color ink) const;

  Memo drawn, measured;
  std::optional<int> caret;
  float caretTime = 0;  // real seconds; when it last moved
  float slide = 0;
};

}  // namespace windup
