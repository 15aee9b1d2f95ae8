/*
 * Derives the cart's speed from its change of position between frames, and feeds it to the wheels
 * and the rattle.
 */
#include "modes/payload/cart_motion.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace windup {
namespace {

constexpr float kSmoothing = 0.2f;  // seconds

}  // namespace

void CartMotion::OnLateUpdate() {
  // A frame without duration can't be divided by.
  if (Time::Delta() <= 0) return;
  const float stride = Distance(std::exchange(lastPosition, object->Position()), object->Position());
  // A frame of 0.05 seconds closes a quarter of the gap to the measured speed.
  speed = Lerp(speed, stride / Time::Delta(), Clamp01(Time::Delta() / kSmoothing));
  wheels->speed = speed;
  rattle->volume = Clamp01(speed);
}

}  // namespace windup
