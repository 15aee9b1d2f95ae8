/*
 * Decodes values from a byte span by overload: compound values break down into smaller ones until
 * Take() cuts bytes off the front of `rest`. Faults go through Require(), which empties `rest`, so
 * callers can read a whole message and check Ok() once at the end.
 */
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "protocol/relay/wire.h"

namespace windup::protocol {

// Reads what a WireWriter wrote, trusting none of it: numbers are finite, texts plain, sizes within their bounds and
// enumerators below their enum's `Count`. After the first fault it reads zeros and Ok() stays false.
class WireReader {
 public:
  explicit WireReader(ByteSpan bytes) : rest(bytes) {}

  // The comma fold runs left to right, so values must be listed in the order in which they were
  // written.
  void operator()(auto&&... values) { (Get(values), ...); }

  bool Ok() const { return ok; }
  // This is also true after a fault, so it proves a complete read only together with Ok().
  bool AtEnd() const { return rest.empty(); }

  void Require(bool condition) {
    if (condition) return;
    ok = false;
    rest = {};
  }

  ByteSpan Take(std::size_t count) {
    Require(count <= rest.size());
    if (!ok) return {};
    return std::exchange(rest, rest.subspan(count)).first(count);
  }

  ByteSpan TakeRest() { return Take(rest.size()); }

  template <class T>
  T Read() {
    T value{};
    Get(value);
    return value;
  }

 private:
  void Get(std::uint8_t& value) { GetFixed(value); }
  void Get(std::uint16_t& value) { GetFixed(value); }
  void Get(std::uint32_t& value) { GetFixed(value); }
  void Get(char& value) { value = static_cast<char>(Read<std::uint8_t>()); }
  void Get(bool& value) { value = ReadBelow(2); }

  void Get(glm::vec3& value) {
    (*this)(value.x, value.y, value.z);
    Require(glm::all(glm::lessThanEqual(glm::abs(value), glm::vec3(kWorldLimit))));
  }

  void Get(float& value) {
    value = std::bit_cast<float>(Read<std::uint32_t>());
    Require(std::isfinite(value));
    if (!ok) value = 0;
  }

  // Allows for rounding: a length of 1.005 passes, 1.02 does not.
  void Get(glm::quat& value) {
    (*this)(value.x, value.y, value.z, value.w);
    Require(std::abs(glm::length(value) - 1) < 0.01f);
  }

  // Takes seven bits a byte, lowest first: AC 02 gives 0x2c + (2 << 7) = 300. A tenth byte that
  // still has its top bit set is a fault.
  void Get(std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint64_t byte = Read<std::uint8_t>();
      value |= (byte & 0x7f) << shift;
      if (byte < 0x80) return;
    }
    Require(false);
  }

  // Undoes the writer's folding of the sign into the lowest bit: 5 becomes 2 ^ -1 = -3, and 4
  // becomes 2.
  void Get(int& value) {
    const auto folded = Read<std::uint64_t>();
    Require(folded <= std::numeric_limits<std::uint32_t>::max());
    value = ok ? static_cast<int>(folded >> 1) ^ -static_cast<int>(folded & 1) : 0;
  }

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Get(Enum& value) { value = static_cast<Enum>(ReadBelow(static_cast<std::size_t>(Enum::Count))); }

  template <class Container>
  void Get(Bounded<Container>& bounded) {
    const auto size = Read<std::uint64_t>();
    // Comparing with the bytes left, before resize(), keeps a short packet from claiming a huge
    // number of elements.
    Require(size <= bounded.limit && size <= rest.size());
    bounded.value.resize(ok ? size : 0);
    for (auto& element : bounded.value) Get(element);
    if constexpr (std::is_same_v<Container, std::string>) Require(IsPlainText(bounded.value));
  }

  template <class... Kinds>
  void Get(std::variant<Kinds...>& value) {
    // The index picks the alternative by position, so reordering the kinds changes the wire
    // format.
    const std::size_t wanted = ReadBelow(sizeof...(Kinds));
    std::size_t index = 0;
    ((index++ == wanted ? Get(value.template emplace<Kinds>()) : void()), ...);
  }

  template <class Record>
  requires std::is_class_v<Record>
  void Get(Record& record) {
    if constexpr (!std::is_empty_v<Record>) record.Fields(*this);
  }

  template <class Word>
  void GetFixed(Word& value) {
    value = 0;
    const ByteSpan bytes = Take(sizeof value);
    // Lowest byte first: 34 12 reads as 0x1234. After a fault the span is empty and the value
    // stays 0.
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= static_cast<Word>(Word{bytes[i]} << 8 * i);
  }

  std::size_t ReadBelow(std::size_t count) {
    const std::size_t value = Read<std::uint8_t>();
    Require(value < count);
    // Falling back to 0 keeps the result a valid enumerator or variant index even after a fault.
    return ok ? value : 0;
  }

  ByteSpan rest;
  bool ok = true;
};

}  // namespace windup::protocol
