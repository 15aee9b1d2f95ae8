#pragma once

#include <bit>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <ranges>
#include <type_traits>
#include <utility>
#include <variant>

#include "protocol/relay/wire.h"

namespace windup::protocol {

// Appends values to a buffer: `writer(a, b, AtMost(32, name))`. A struct lists its fields once, for writing and for
// reading, in a member `void Fields(auto& wire) { wire(a, b); }`.
class WireWriter {
 public:
  explicit WireWriter(Bytes& out) : out(out) {}

  void operator()(const auto&... values) { (Put(values), ...); }
  void Append(ByteSpan bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

 private:
  void Put(bool value) { out.push_back(value); }
  void Put(char value) { out.push_back(value); }
  void Put(std::uint8_t value) { out.push_back(value); }
  void Put(std::uint16_t value) { PutFixed(value); }
  void Put(std::uint32_t value) { PutFixed(value); }
  void Put(float value) { PutFixed(std::bit_cast<std::uint32_t>(value)); }
  void Put(const glm::vec3& value) { (*this)(value.x, value.y, value.z); }
  void Put(const glm::quat& value) { (*this)(value.x, value.y, value.z, value.w); }

  // Seven bits to a byte, so small numbers are short.
  void Put(std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) out.push_back(static_cast<std::uint8_t>(value | 0x80));
    out.push_back(static_cast<std::uint8_t>(value));
  }

  // The sign goes into the lowest bit.
  void Put(int value) {
    Put(std::uint64_t{static_cast<std::uint32_t>(value) << 1 ^ static_cast<std::uint32_t>(value >> 31)});
  }

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Put(Enum value) { Put(static_cast<std::uint8_t>(value)); }

  template <class Container>
  void Put(const Bounded<Container>& bounded) {
    Put(std::uint64_t{bounded.value.size()});
    for (const auto& element : bounded.value) Put(element);
  }

  template <class... Kinds>
  void Put(const std::variant<Kinds...>& value) {
    Put(static_cast<std::uint8_t>(value.index()));
    std::visit([this](const auto& kind) { this->Put(kind); }, value);
  }

  template <class Record>
  requires std::is_class_v<Record>
  void Put(const Record& record) {
    // Fields() serves the reader too, so it is not const.
    if constexpr (!std::is_empty_v<Record>) const_cast<Record&>(record).Fields(*this);
  }

  template <class Word>
  void PutFixed(Word value) {
    for (std::size_t i = 0; i < sizeof value; ++i) out.push_back(static_cast<std::uint8_t>(value >> 8 * i));
  }

  Bytes& out;
};

Bytes Encode(const auto&... values) {
  Bytes bytes;
  WireWriter{bytes}(values...);
  return bytes;
}

}  // namespace windup::protocol
