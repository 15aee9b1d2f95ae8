/*
 * Reads the frame's time step once and advances each registered animator by it.
 */
#include "platform/animation/animation.h"

#include "platform/world/time.h"

namespace windup {

void Animation::Animate() {
  const float seconds = Time::Delta();
  animators.ForEach([seconds](Animator& animator) { animator.Animate(seconds); });
}

}  // namespace windup
