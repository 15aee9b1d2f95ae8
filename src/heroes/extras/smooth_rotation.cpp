/*
 * Advances an angle and its speed by the closed solution of a critically damped spring, so long
 * frames do not make it overshoot wildly.
 */
#include "heroes/extras/smooth_rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/world/math.h"
#include "platform/world/time.h"

namespace windup {

float SmoothRotation::Update(float target, float smoothTime) {
  constexpr float kShortestTime = 1e-4f;
  const float stiffness = 2 / std::max(smoothTime, kShortestTime);
  const float offset = -DeltaAngle(current, target);
  const float drift = (velocity + stiffness * offset) * Time::Delta();
  const float decay = std::exp(-stiffness * Time::Delta());
  velocity = (velocity - stiffness * drift) * decay;
  // The angle is not wrapped: from 350 toward 10 it settles at 370.
  current += (offset + drift) * decay - offset;
  return current;
}

}  // namespace windup
