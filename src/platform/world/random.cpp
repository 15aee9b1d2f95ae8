/*
 * Draws numbers by advancing one 64-bit state, so a result depends on the seed and on how many
 * draws came before it. The free functions share the current runtime's generator.
 */
#include "platform/world/random.h"

#include <cmath>

#include "platform/world/runtime.h"

namespace windup {

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

int RandomSource::Int(int low, int high) {
  if (high <= low) return low;
  // Widened to 64 bits because the distance between two ints can overflow an int. For 1 to 6 the
  // span is 6, the remainder 0 to 5 and the result 1 to 6.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

// Keeps the top 24 bits, as many as a float holds exactly.
float RandomSource::Float(float low, float high) { return low + (high - low) * (Next() >> 40) * 0x1p-24f; }

// An even height with an even turn spreads directions evenly over the unit sphere.
Vec3 RandomSource::Direction() {
  const float y = Float(-1, 1);
  const float turn = glm::radians(Float(0, 360));
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(turn), y, radius * std::sin(turn)};
}

int Random::Int(int low, int high) { return Runtime::Current().random.Int(low, high); }
float Random::Float(float low, float high) { return Runtime::Current().random.Float(low, high); }

}  // namespace windup
