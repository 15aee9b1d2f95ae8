#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "protocol/relay/wire_reader.h"
#include "protocol/relay/wire_writer.h"

// The kinds of argument that a `RemoteCall` can declare, besides plain bool, std::uint8_t, int and float (which is
// always finite). A call with a value outside its kind's range is dropped by the receiver. Ranges include both ends.
namespace windup::arg {

template <class T>
struct Any {
  using Value = T;
  static void Write(protocol::WireWriter& wire, T value) { wire(value); }
  static T Read(protocol::WireReader& wire) { return wire.Read<T>(); }
};

template <class T, int kMin, int kMax>
struct Ranged : Any<T> {
  static T Read(protocol::WireReader& wire) {
    const T value = wire.Read<T>();
    wire.Require(value >= static_cast<T>(kMin) && value <= static_cast<T>(kMax));
    return value;
  }
};

template <int kMin, int kMax>
using Byte = Ranged<std::uint8_t, kMin, kMax>;
template <int kMin, int kMax = std::numeric_limits<int>::max()>
using Int = Ranged<int, kMin, kMax>;
template <int kMin, int kMax>
using Float = Ranged<float, kMin, kMax>;

// Damage, health and the like: a float that is not negative.
using Amount = Float<0, 1'000'000>;

// The player id that `From::Attacker` checks.
struct Attacker : Any<std::uint8_t> {};

// An animation blend value: a float from -2.5 to 2.5 that travels as one byte, in steps of 0.02.
struct Blend {
  using Value = float;
  static constexpr float kStepsPerUnit = 50;
  static constexpr int kMaxSteps = 125;

  static void Write(protocol::WireWriter& wire, float value) {
    const float steps = std::isnan(value) ? 0 : std::clamp<float>(value * kStepsPerUnit, -kMaxSteps, kMaxSteps);
    wire(static_cast<std::uint8_t>(std::lround(steps) + kMaxSteps));
  }
  static float Read(protocol::WireReader& wire) {
    return static_cast<float>(Byte<0, 2 * kMaxSteps>::Read(wire) - kMaxSteps) / kStepsPerUnit;
  }
};

// A std::string of plain UTF-8. The sender cuts a longer one short and leaves out control characters.
template <std::size_t kMaxBytes>
struct Text {
  using Value = std::string;

  static void Write(protocol::WireWriter& wire, const std::string& value) {
    std::string plain = protocol::ToPlainText(value, kMaxBytes);
    wire(protocol::AtMost(kMaxBytes, plain));
  }
  static std::string Read(protocol::WireReader& wire) {
    std::string value;
    wire(protocol::AtMost(kMaxBytes, value));
    return value;
  }
};

template <class Declared>
using KindOf = std::conditional_t<std::is_arithmetic_v<Declared>, Any<Declared>, Declared>;
template <class Declared>
using ValueOf = typename KindOf<Declared>::Value;

}  // namespace windup::arg
