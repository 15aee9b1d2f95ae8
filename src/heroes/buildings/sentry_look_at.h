#pragma once

#include <vector>

#include "heroes/buildings/building_stage.h"
#include "platform/audio/sound.h"

namespace windup {

class SentryController;

// One stage of a sentry: while it is enabled it turns the model toward the look point, and it fires on the
// animation's events.
class SentryLookAt : public BuildingStage {
 public:
  void OnCreate() override;
  void OnLateUpdate() override;

  Ref<SentryController> sentryController;
  Ref<Object> boneTransformsX;  // yaws
  Ref<Object> boneTransformsY;  // pitches
  Ref<Object> aim;              // points along the barrel
  int iterations = 8;
  float weight = 0.1f;  // share of the remaining turn per iteration
  std::vector<Ref<Object>> shootPoints;
  Sound shootSound;

  // The first stage props its head on a strut of two halves, which keep pointing at each other.
  Ref<Object> trucBone;    // the lower half
  Ref<Object> targetTruc;  // the upper half
  float weight2 = 0.1f;

 private:
  void TurnStrut(float dip);
  void _Shoot();

  std::size_t nextShootPoint = 0;
};

}  // namespace windup
