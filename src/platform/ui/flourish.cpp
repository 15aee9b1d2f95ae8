/*
 * Computes each motion from the time since `startTime` alone, so nothing has to be advanced from
 * frame to frame. `Replay` puts the start `delay` seconds ahead, which makes the age negative
 * until then.
 */
#include "platform/ui/flourish.h"

#include <cmath>

#include "platform/world/time.h"

namespace windup {
namespace {

constexpr float kPopSeconds = 0.26f;
constexpr float kPopFrom = 0.7f;
constexpr float kFadeSeconds = 0.14f;
constexpr float kWigglePeriod = 2.6f;
constexpr float kWiggleSeconds = 0.6f;

// From 0 to 1, going a little beyond on the way.
float Overshoot(float progress) {
  const float left = 1 - Clamp01(progress);
  // Starts at 0 and ends at 1; halfway it is 1 + 0.25 * 0.6 = 1.15, which makes a pop's scale
  // 1.045.
  return 1 + left * left * (2.2f - 3.2f * left);
}

float Wave(float seconds, float period) { return std::sin(seconds / period * 2 * glm::pi<float>()); }

}  // namespace

void Flourish::Replay() { startTime = Time::Real() + delay; }

void Flourish::Restyle(Look& look) const {
  const float age = Time::Real() - startTime;
  switch (kind) {
    // Pop fades in as well. During the delay both clamp to their start, so it is fully
    // transparent.
    case Kind::Pop: look.scale *= glm::mix(kPopFrom, 1.f, Overshoot(age / kPopSeconds)); [[fallthrough]];
    case Kind::FadeIn: look.tint.a *= Clamp01(age / kFadeSeconds); return;
    case Kind::Pulse: look.scale *= 1 + 0.035f * Wave(age, 1.3f); return;
    case Kind::Bob: look.offset.y += 6 * Wave(age, 2.8f); return;
    case Kind::Wiggle:
      // The shake dies away over the first 0.6 seconds of each 2.6, and the clamp keeps it still
      // for the rest.
      look.turn += 10 * Wave(age, 0.2f) * Clamp01(1 - glm::mod(age, kWigglePeriod) / kWiggleSeconds);
      return;
    case Kind::Spin: look.turn -= 240 * age; return;
    case Kind::SlowSpin: look.turn -= 18 * age; return;
  }
}

}  // namespace windup
