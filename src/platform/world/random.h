#pragma once

#include <cstdint>
#include <iterator>

#include "platform/world/math.h"

namespace windup {

// A seeded generator that gives the same numbers on every machine. Looks and sounds keep their own, so that drawing
// a match does not change how it goes.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  // Both ends included.
  int Int(int low, int high);
  float Float(float low, float high);
  Vec3 Direction();

 private:
  std::uint64_t state;
};

// The current runtime's generator, for the game's rules.
namespace Random {

int Int(int low, int high);
float Float(float low, float high);
inline bool OneIn(int count) { return Int(0, count - 1) == 0; }

// The list must not be empty.
template <class List>
decltype(auto) Pick(List&& list) {
  return list.at(Int(0, static_cast<int>(std::size(list)) - 1));
}

}  // namespace Random
}  // namespace windup
