/*
 * Small text helpers that change case for ASCII letters only, so the bytes of other UTF-8
 * characters pass through unchanged.
 */
#include "core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "protocol/backend/whole_number.h"

namespace windup {

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return upper;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  // Text of white space alone finds nothing, and `min` turns that `npos` into the full length.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // On empty text `npos + 1` wraps to 0, which gives an empty result.
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so empty text gives one empty piece and "a," gives two.
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  // "+5" becomes "5", while "+-5" keeps its plus and is not read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return protocol::ParseWholeNumber(text);
}

// The format alone would round 2.7 to 3. Adding zero turns the -0 left from -0.4 into 0, so no
// "-0" is shown.
std::string WholeNumberText(float value) { return fmt::format("{:.0f}", std::trunc(value) + 0.f); }

// Minutes are not carried into hours: 3725 seconds give "62:05".
std::string ClockText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace windup
