/*
 * Builds the functions of time that clips add to their curves: a wave repeats with a period, a
 * kick strikes once and rings out. Options given in beats are turned into seconds while reading,
 * so the returned functions work in seconds alone and hold copies of what they need.
 */
#include "bake/motion/effects.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace windup::bake {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kWaveFade = 0.15f;  // seconds in which a wave sets in or dies away
constexpr float kFarOff = 1000;     // beats

using Shape = float (*)(float angle);

// Each shape repeats after one full turn. Hop halves the angle for this, because the absolute
// value makes a sine repeat twice as often.
Shape ShapeOf(const Statement& wave) {
  static const std::map<std::string, Shape> shapes = {
      {"sine", [](float angle) { return std::sin(angle); }},
      {"hop", [](float angle) { return std::abs(std::sin(angle / 2)); }},
      {"lift", [](float angle) { return std::max(std::sin(angle), 0.f); }},
      {"tick", [](float angle) { return std::tanh(4 * std::sin(angle)); }},
  };
  const auto shape = shapes.find(wave.Text("shape", "sine"));
  if (shape == shapes.end()) wave.Fail("expected shape=sine, hop, lift or tick");
  return shape->second;
}

float Positive(const Statement& statement, std::string_view key, float fallback) {
  const float number = statement.Number(key, fallback);
  if (number <= 0) statement.Fail(std::string(key) + " must be above 0");
  return number;
}

}  // namespace

Effect ReadWave(const Statement& wave, const ClipTiming& timing, float extraPhase) {
  const Shape shape = ShapeOf(wave);
  // Without a period, the wave passes once through the whole clip.
  const float period = Positive(wave, "period", timing.seconds / timing.beat) * timing.beat;
  const float phase = wave.Number("phase", 0) + extraPhase;
  const float from = wave.Number("from", -kFarOff) * timing.beat;
  const float to = wave.Number("to", kFarOff) * timing.beat;
  return [=](float time) {
    return shape((time / period + phase) * kFullTurn) *
           glm::smoothstep(0.f, kWaveFade, std::min(time - from, to - time));
  };
}

Effect ReadKick(const Statement& kick, const ClipTiming& timing) {
  const float start = kick.Number("start", 0) * timing.beat;
  // The fallbacks are divided by the beat first, so they stay 0.04 and 0.4 seconds whatever the
  // beat is.
  const float rise = Positive(kick, "rise", 0.04f / timing.beat) * timing.beat;
  const float length = Positive(kick, "length", 0.4f / timing.beat) * timing.beat;
  const float swings = kick.Number("swings", 1);
  const auto once = [=](float time) {
    if (time <= start) return 0.f;
    // A quarter of a sine climbs to 1, where the cosine below takes over without a jump. With one
    // swing, halfway through the length gives -1 * 0.25 = -0.25.
    if (time < start + rise) return std::sin((time - start) / rise * kFullTurn / 4);
    const float spent = Clamp01((time - start - rise) / length);
    return std::cos(spent * swings * kFullTurn) * (1 - spent) * (1 - spent);
  };
  // In a loop, what is left at the end rings on into the next pass.
  return [=](float time) { return once(time) + (timing.loops ? once(time + timing.seconds) : 0); };
}

}  // namespace windup::bake
