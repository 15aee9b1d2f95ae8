#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace windup::protocol {

// Nothing unless the whole text is a decimal integer that fits an int.
inline std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace windup::protocol
