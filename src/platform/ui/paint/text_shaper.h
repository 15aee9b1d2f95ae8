#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/world/math.h"
#include "platform/world/system.h"

namespace windup {

class Font;

// The assets "fonts/body" and "fonts/display". What a display font lacks comes from the body font, and what that lacks
// from "fonts/fallback".
enum class Typeface { Body, Display };

struct TextRequest {
  std::string text;
  Typeface typeface;
  float em;
  Vec2 room;
  bool wraps;
  float align = 0;  // of each line: 0 left, 1 right

  bool operator==(const TextRequest&) const = default;
};

struct ShapedGlyph {
  const Font* font;
  unsigned index;
  Vec2 position;  // of its pen, from the bottom left corner of the text
};

struct ShapedText {
  std::vector<ShapedGlyph> glyphs;
  Vec2 size{0};
  float em = 0;  // less than was asked for if it had to shrink
};

// Turns text into lines of glyphs that fit their room.
class TextShaper : public System {
 public:
  TextShaper();

  ShapedText Shape(const TextRequest& request) const;

 private:
  std::vector<std::shared_ptr<const Font>> fonts;  // display, body, fallback
};

}  // namespace windup
