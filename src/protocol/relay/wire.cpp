/*
 * Filters text one UTF-8 character at a time; the yes-or-no check runs the same filter and asks
 * whether anything was lost.
 */
#include "protocol/relay/wire.h"

#include <bit>

namespace windup::protocol {
namespace {

// The length in bytes of the character that the text begins with; 0 if it is not plain.
std::size_t PlainCharacterLength(std::string_view text) {
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<std::uint8_t>(text.front());
  const std::size_t ones = std::countl_one(lead);
  const std::size_t length = ones == 0 ? 1 : ones;
  // A single leading one marks a continuation byte, which cannot begin a character.
  if (ones == 1 || ones > 4 || length > text.size()) return 0;
  char32_t code = lead & (0x7f >> ones);
  for (char next : text.substr(1, length - 1)) {
    if ((next & 0xc0) != 0x80) return 0;
    code = code << 6 | (next & 0x3f);
  }
  const bool control = code < 0x20 || (code >= 0x7f && code < 0xa0);
  const bool surrogate = code >= 0xd800 && code < 0xe000;
  // The table rejects overlong forms: E0 80 AF decodes to 0x2f, below the 0x800 that three bytes
  // must reach.
  return control || surrogate || code < kSmallestOfLength[length] || code > 0x10ffff ? 0 : length;
}

}  // namespace

bool IsPlainText(std::string_view text) { return ToPlainText(text, text.size()).size() == text.size(); }

std::string ToPlainText(std::string_view text, std::size_t limit) {
  std::string plain;
  while (!text.empty()) {
    const std::size_t length = PlainCharacterLength(text);
    if (plain.size() + length > limit) break;
    plain += text.substr(0, length);
    // A faulty character loses only its first byte, and reading resumes at the next one.
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return plain;
}

}  // namespace windup::protocol
