#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace windup::protocol {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// A text, list or table together with the largest size that a reader accepts for it.
template <class Container>
struct Bounded {
  Container& value;
  std::size_t limit;
};

template <class Container>
Bounded<Container> AtMost(std::size_t limit, Container& value) {
  return {value, limit};
}

// Stands for a name on the wire (FNV-1a).
constexpr std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

// Whether the text is well-formed UTF-8 without control characters.
bool IsPlainText(std::string_view text);
// The characters of the text that are plain, as many as fit in `limit` bytes.
std::string ToPlainText(std::string_view text, std::size_t limit);

// No coordinate of a position on the wire is further from the origin.
constexpr float kWorldLimit = 100'000;

}  // namespace windup::protocol
