/*
 * Shakes the camera by noise scaled with a trauma that wears off frame by frame; StartShake has
 * nothing to shake with unless InduceStress came first.
 */
#include "heroes/cameras/stress_receiver.h"

#include <cmath>

namespace windup {
namespace {

constexpr float kExplosiveLift = 1.5f;
constexpr float kFrequency = 25;

// Three neighbouring rows of the noise, each -1 to 1.
Vec3 Jitter(float firstRow) {
  const float t = Time::Now() * kFrequency;
  return 2.f * Vec3(Noise(firstRow, t), Noise(firstRow + 1, t), Noise(firstRow + 2, t)) - 1.f;
}

}  // namespace

void StressReceiver::StartShake() {
  Instantiate(explosive, exPos->Position() + kUp * kExplosiveLift);
  // A routine stopped midway leaves its offset on the camera; the new one's first SetOffsets takes
  // that off.
  shaking.Stop();
  shaking = StartRoutine(Shake());
}

Routine StressReceiver::Shake() {
  while (_trauma > 0) {
    const float shake = std::pow(_trauma, TraumaExponent);
    SetOffsets(MaximumTranslationShake * Jitter(0) * shake, MaximumAngularShake * Jitter(3) * shake);
    _trauma = Clamp01(_trauma - Time::Delta());
    co_await NextFrame();
  }
  SetOffsets(kZero, kZero);
}

void StressReceiver::SetOffsets(Vec3 position, Vec3 angles) {
  // Takes the last offset off as the new one goes on, so that offsets do not pile up and the
  // camera's other movement is kept.
  cameraM->SetLocalPose(cameraM->LocalPosition() + position - _lastPosition,
                        Euler(EulerAngles(cameraM->LocalRotation()) + angles - _lastRotation));
  _lastPosition = position;
  _lastRotation = angles;
}

}  // namespace windup
