/*
 * Builds a table of named colours from a script and looks them up, scaling a colour when a factor
 * follows its name. Faults are reported at the line or value that caused them.
 */
#include "bake/text/palette.h"

#include <cstdint>

namespace windup::bake {

Palette::Palette(const Script& script) {
  for (const Statement& line : script) {
    std::string digits = line.Arg(0).text;
    // Six digits mean an opaque colour.
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
      line.Fail("expected RRGGBB or RRGGBBAA");
    }
    // Two digits give 0 to 1: 80 is 128 / 255, about 0.5. The check above means std::stoi gets
    // hexadecimal digits only.
    const auto channel = [&](int index) { return std::stoi(digits.substr(index * 2, 2), nullptr, 16) / 255.f; };
    if (!colors.emplace(line.keyword, Color{channel(0), channel(1), channel(2), channel(3)}).second) {
      line.Fail(line.keyword + " is named twice");
    }
  }
}

Color Palette::Get(const Value& name) const {
  const size_t star = name.text.find('*');
  const auto found = colors.find(name.text.substr(0, star));
  if (found == colors.end()) name.Fail("unknown colour " + name.text);
  // The part after the star may be any expression that gives one number.
  const float shade = star == name.text.npos ? 1 : Value{name.text.substr(star + 1), name.where}.Number();
  const Color color = found->second;
  // Alpha keeps its value, and a factor above 1 can take the others past 1.
  return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

}  // namespace windup::bake
