#pragma once

#include <optional>

#include "platform/world/engine.h"

namespace windup {

class HealthController;
class Image;

// A cage round a character, on an object with a trigger. Start `WaitFree` and it wears out in `timeCage`; the
// prisoner's team can shoot it open sooner.
class CageController : public Component {
 public:
  void OnTriggerEnter(Object& other) override;
  void OnTriggerStay(Object& other) override;
  void OnPause(bool isPaused) override;
  Routine WaitFree();

  Ref<HealthController> healthController;  // the prisoner's
  Ref<Image> healthFill;
  int maxHealth = 100;
  float timeCage = 10;  // seconds

  float currentHealth = 100;
  int timeRemaining = 0;  // whole seconds
  bool isFree = false;    // ends the run-down

 private:
  void TakeHit(const Object& attack);
  void Wear(float amount);

  std::optional<float> pausedAt;  // on the match clock, if the app was paused since the last tick
};

}  // namespace windup
