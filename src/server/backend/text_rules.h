#pragma once

#include <algorithm>
#include <string_view>

namespace windup::server {

// 1 to `maxLength` ASCII letters, digits, "_", "-" and ".": the form of every name and id that a client supplies.
inline bool IsPlainName(std::string_view text, std::size_t maxLength = 64) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  };
  return !text.empty() && text.size() <= maxLength && std::ranges::all_of(text, allowed);
}

}  // namespace windup::server
