#pragma once

#include "platform/world/engine.h"

namespace windup {

class DispenserController;
class HealthController;

// The hit box of a hero, a building or the tank: a trigger that turns what enters it into damage, health and rounds.
class TakeDamage : public Component {
 public:
  void OnTriggerEnter(Object& other) override;
  void OnTriggerStay(Object& other) override;

  Ref<HealthController> healthController;
  bool isTank = false;  // it is no hero's, and takes no supplies

 private:
  void SufferFrom(const Object& source);
  void TakeSupplies(Object& other);
  const DispenserController* DispenserAt(const Object& other) const;
};

}  // namespace windup
