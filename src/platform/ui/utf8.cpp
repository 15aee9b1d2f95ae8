/*
 * Turns UTF-8 into code points and back, one character at a time, with one rule for a character's
 * byte count serving both directions.
 */
#include "platform/ui/utf8.h"

#include <bit>
#include <optional>

namespace windup {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLargest = 0x10ffff;

int EncodedLength(char32_t character) {
  return 1 + (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

std::optional<char32_t> DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > std::ssize(text)) return std::nullopt;

  char32_t character = lead & (0x7f >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xc0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3f);
  }
  const bool surrogate = character >= 0xd800 && character < 0xe000;
  // A sequence longer than its character needs is refused: C0 80 decodes to 0, which takes one
  // byte and not two.
  if (surrogate || character > kLargest || EncodedLength(character) != length) return std::nullopt;
  return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const std::optional<char32_t> character = DecodeFirst(text);
    characters += character.value_or(kReplacement);
    // After a failure one byte is skipped, so a sound character right behind it survives: E2 41
    // gives U+FFFD, then A.
    text.remove_prefix(character ? EncodedLength(*character) : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int tail = EncodedLength(character) - 1;
    // For U+20AC tail is 2: 0xff80 >> 2 ends in the byte E0, the mark of three bytes, and the
    // character >> 12 adds 2, which makes E2.
    text += static_cast<char>(tail == 0 ? character : 0xff80 >> tail | character >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3f));
  }
  return text;
}

}  // namespace windup
