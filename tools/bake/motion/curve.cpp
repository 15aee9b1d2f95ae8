/*
 * Evaluates a control at a time: At finds the pair of keys around it, Between blends their values
 * by the later key's ease or a smooth curve, and the effects are added on top. Neighbouring keys
 * must differ in time, as their distance is a divisor.
 */
#include "bake/motion/curve.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace windup::bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Square(float x) { return x * x; }
float Cube(float x) { return x * x * x; }

// Flat at the ends and wherever a number turns back, so that a smooth curve never overshoots a key.
Vec3 Slope(const std::vector<Curve::Key>& keys, size_t i) {
  if (i == 0 || i + 1 == keys.size()) return kZero;
  const Vec3 before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
  const Vec3 after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
  Vec3 slope = kZero;
  for (int n = 0; n < 3; ++n) {
    // The harmonic mean leans to the gentler side: slopes of 1 and 3 give 1.5. Opposite signs, or
    // a flat side, leave 0.
    if (before[n] * after[n] > 0) slope[n] = 2 * before[n] * after[n] / (before[n] + after[n]);
  }
  return slope;
}

Vec3 Between(const std::vector<Curve::Key>& keys, size_t next, float time) {
  const Curve::Key& from = keys[next - 1];
  const Curve::Key& to = keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (to.ease) return from.value + (to.value - from.value) * to.ease(t);
  // The smoothstep alone would stop at each key; the second term adds the slopes there. For values
  // 0, 1, 2, 3 at those seconds, a quarter of the way from 1 to 2 gives 0.156 + 0.094 = 0.25, a
  // straight line.
  return from.value + (to.value - from.value) * glm::smoothstep(0.f, 1.f, t) +
         (Slope(keys, next - 1) * (1 - t) - Slope(keys, next) * t) * span * t * (1 - t);
}

}  // namespace

// No name means smooth. Some eases pass their goal on the way: back is at 1.125 halfway.
Ease ParseEase(const Value* name) {
  static const std::map<std::string, Ease> eases = {
      {"smooth", nullptr},
      {"linear", [](float t) { return t; }},
      {"step", [](float) { return 0.f; }},
      {"in", Square},
      {"out", [](float t) { return 1 - Square(1 - t); }},
      {"back", [](float t) { return 1 - 3 * Cube(1 - t) + 2 * Square(1 - t); }},
      {"spring", [](float t) { return 1 - std::cos(4.5f * kPi * t) * Square(Square(1 - t)); }},
      {"bounce", [](float t) { return 1 - std::abs(std::cos(2.5f * kPi * Square(t))) * (1 - t); }},
  };
  if (!name) return nullptr;
  if (!eases.contains(name->text)) name->Fail("there is no ease " + name->text);
  return eases.at(name->text);
}

Vec3 Curve::At(float time) const {
  // Finds the first key after the time, so a time exactly on a key starts the next stretch, which
  // is how step jumps there. Outside the keys, the nearest one's value holds.
  const auto next = std::partition_point(keys.begin(), keys.end(), [&](const Key& key) { return key.time <= time; });
  Vec3 value = next == keys.end()     ? keys.back().value
               : next == keys.begin() ? next->value
                                      : Between(keys, next - keys.begin(), time);
  for (const auto& effect : effects) value += effect(time);
  return value;
}

}  // namespace windup::bake
