#pragma once

#include "platform/world/engine.h"

namespace windup {

// Shakes a camera after a blast, less and less, and leaves it as it was: `InduceStress(1)`, then `StartShake()`.
class StressReceiver : public Component {
 public:
  // Adds to the trauma, which is at most 1 and wears off by 1 a second while the camera shakes.
  void InduceStress(float Stress) { _trauma = Clamp01(_trauma + Stress); }
  // Also sets off `explosive`, above `exPos`.
  void StartShake();

  float TraumaExponent = 1;
  Vec3 MaximumAngularShake{5};  // degrees
  Vec3 MaximumTranslationShake{0.75f};
  Ref<Object> cameraM;
  Ref<Object> exPos;
  Template explosive;

 private:
  Routine Shake();
  void SetOffsets(Vec3 position, Vec3 angles);

  RoutineHandle shaking;
  float _trauma = 0;
  Vec3 _lastPosition = kZero;
  Vec3 _lastRotation = kZero;
};

}  // namespace windup
