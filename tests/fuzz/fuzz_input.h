#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace windup::fuzz {

// Reads a fuzzer's input from the front; past its end every read gives zeros or nothing.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : rest(data, size) {}

  bool Empty() const { return rest.empty(); }

  std::uint8_t Byte() {
    if (rest.empty()) return 0;
    const std::uint8_t byte = rest.front();
    rest = rest.subspan(1);
    return byte;
  }

  // Up to `size` bytes.
  std::span<const std::uint8_t> Piece(std::size_t size) {
    const auto piece = rest.first(std::min(size, rest.size()));
    rest = rest.subspan(piece.size());
    return piece;
  }

  std::string_view Text(std::size_t size) {
    const auto piece = Piece(size);
    return {reinterpret_cast<const char*>(piece.data()), piece.size()};
  }

  std::string_view RestAsText() { return Text(rest.size()); }

 private:
  std::span<const std::uint8_t> rest;
};

}  // namespace windup::fuzz
