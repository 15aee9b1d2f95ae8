/*
 * Turns text into glyph positions that fit a given room. Spell picks a font, glyph and advance for
 * each character once; Shape breaks those letters into lines at smaller and smaller sizes until
 * they fit, and has CutShort trim them if even the smallest does not. Lengths are in ems until Set
 * multiplies them by the final size.
 */
#include "platform/ui/paint/text_shaper.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/assets/assets.h"
#include "platform/ui/paint/font.h"
#include "platform/ui/utf8.h"

namespace windup {
namespace {

constexpr float kLineHeight = 1.2f;         // ems
constexpr float kSmallest = 0.5f;           // of the size that was asked for
constexpr float kDisplayTracking = 0.025f;  // ems between letters, which leaves room for an outline
constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.01f;  // canvas units; text must fit the very size that it was measured at

using Fonts = std::span<const std::shared_ptr<const Font>>;

struct Letter {
  char32_t character;
  const Font* font;
  unsigned glyph;
  float advance;  // ems
};

using Line = std::vector<Letter>;

Letter LetterOf(char32_t character, Fonts fonts) {
  // Control characters look like a blank but keep their own code, by which Break finds a line
  // feed.
  const char32_t shown = character < ' ' ? U' ' : character;
  for (const auto& font : fonts) {
    if (const unsigned glyph = font->GlyphOf(shown)) return {character, font.get(), glyph, font->Advance(glyph)};
  }
  return {character, fonts.back().get(), 0, fonts.back()->Advance(0)};
}

Line Spell(std::string_view text, Fonts fonts, float tracking) {
  Line letters;
  for (const char32_t character : DecodeUtf8(text)) {
    const Letter letter = LetterOf(character, fonts);
    // Tracking and kerning go to the letter before, so the last one has no gap after it. Kerning
    // applies only within one font.
    if (!letters.empty()) letters.back().advance += tracking;
    if (!letters.empty() && letters.back().font == letter.font) {
      letters.back().advance += letter.font->Kerning(letters.back().glyph, letter.glyph);
    }
    letters.push_back(letter);
  }
  return letters;
}

float Width(const Line& line) {
  float width = 0;
  for (const Letter& letter : line) width += letter.advance;
  return width;
}

// Moves the last word of a full line to a new one, unless the line is all one word.
void Wrap(std::vector<Line>& lines) {
  Line& full = lines.back();
  const auto blank = std::ranges::find(full.rbegin(), full.rend(), U' ', &Letter::character);
  Line word;
  if (blank != full.rend()) {
    word.assign(blank.base(), full.end());
    // `base()` points just past the blank, so one step back removes the blank along with the word.
    full.erase(blank.base() - 1, full.end());
  }
  lines.push_back(std::move(word));
}

std::vector<Line> Break(const Line& letters, float width) {
  std::vector<Line> lines(1);
  float used = 0;
  for (const Letter& letter : letters) {
    // The first letter goes in even if it is too wide, so that a line is not left empty for it.
    const bool full = used > 0 && used + letter.advance > width;
    if (letter.character == '\n' || (full && letter.character == ' ')) {
      lines.emplace_back();
      used = 0;
      continue;
    }
    // With advances of 1 and a width of 4, "to be" is full at its "e": the "b" moves to a new
    // line, the blank goes, and the "e" follows. A line that is all one word is broken right here
    // instead.
    if (full) {
      Wrap(lines);
      used = Width(lines.back());
    }
    lines.back().push_back(letter);
    used += letter.advance;
  }
  return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
  Vec2 extent{0, lines.size() * kLineHeight};
  for (const Line& line : lines) extent.x = std::max(extent.x, Width(line));
  return extent;
}

void CutShort(std::vector<Line>& lines, Vec2 room, const Letter& ellipsis) {
  // A room 3 ems high holds 2.5 lines, cut to 2; one line is kept however low the room.
  const std::size_t most = std::max(1.f, room.y / kLineHeight);
  const bool tooMany = lines.size() > most;
  if (tooMany) lines.resize(most);
  for (Line& line : lines) {
    float width = Width(line);
    // If lines were dropped, the last one kept gets an ellipsis even though it fits.
    if (width <= room.x && !(tooMany && &line == &lines.back())) continue;
    for (; !line.empty() && width + ellipsis.advance > room.x; line.pop_back()) width -= line.back().advance;
    line.push_back(ellipsis);
  }
}

// Capitals stand in the middle of their line, whatever the font's own margins.
ShapedText Set(const std::vector<Line>& lines, float em, float align, float capitalHeight) {
  ShapedText shaped{.size = Extent(lines) * em, .em = em};
  // For one line at em 10 with capitals of 0.7, the pen is at 12 - 9.5 = 2.5, which leaves 2.5
  // above the capitals too.
  Vec2 pen{0, shaped.size.y - (kLineHeight + capitalHeight) / 2 * em};
  for (const Line& line : lines) {
    pen.x = (shaped.size.x - Width(line) * em) * align;
    for (const Letter& letter : line) {
      shaped.glyphs.push_back({letter.font, letter.glyph, pen});
      pen.x += letter.advance * em;
    }
    pen.y -= kLineHeight * em;
  }
  return shaped;
}

}  // namespace

TextShaper::TextShaper() {
  for (const char* path : {"fonts/display", "fonts/body", "fonts/fallback"}) fonts.push_back(LoadAsset<Font>(path));
  // One missing font empties the list, and Shape then returns no glyphs.
  if (std::ranges::count(fonts, nullptr) > 0) fonts.clear();
}

ShapedText TextShaper::Shape(const TextRequest& request) const {
  // Written this way round, the test refuses NaN too.
  if (fonts.empty() || !(request.em > 0)) return {};
  const bool display = request.typeface == Typeface::Display;
  const Fonts choices = Fonts(fonts).subspan(display ? 0 : 1);
  const Line letters = Spell(request.text, choices, display ? kDisplayTracking : 0);

  for (float em = request.em;; em *= kShrinkStep) {
    // In ems the room grows as the size shrinks: 100 units are about 5 ems at 20 and 5.26 at 19.
    const Vec2 room = (request.room + kSlack) / em;
    std::vector<Line> lines = Break(letters, request.wraps ? room.x : INFINITY);
    const bool fits = glm::all(glm::lessThanEqual(Extent(lines), room));
    // Gives up before going below half the size: the last try is after 13 steps, at about 0.51 of
    // it.
    if (!fits && em * kShrinkStep >= request.em * kSmallest) continue;
    if (!fits) CutShort(lines, room, LetterOf(U'…', choices));
    return Set(lines, em, request.align, choices.front()->CapitalHeight());
  }
}

}  // namespace windup
