#include "protocol/relay/wire.h"

#include <bit>

namespace windup::protocol {

bool IsPlainText(std::string_view text) {
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  while (!text.empty()) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    const std::size_t ones = std::countl_one(lead);
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || ones > 4 || length > text.size()) return false;
    char32_t code = lead & (0x7f >> ones);
    for (char next : text.substr(1, length - 1)) {
      if ((next & 0xc0) != 0x80) return false;
      code = code << 6 | (next & 0x3f);
    }
    const bool control = code < 0x20 || (code >= 0x7f && code < 0xa0);
    const bool surrogate = code >= 0xd800 && code < 0xe000;
    if (control || surrogate || code < kSmallestOfLength[length] || code > 0x10ffff) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace windup::protocol
