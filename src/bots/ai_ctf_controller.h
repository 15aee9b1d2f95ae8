#pragma once

#include "bots/ai_controller_base.h"

namespace windup {

class HomeCTFController;
class ValiController;

// The brain of capture the flag. It walks out to a patrol point, so that its team spreads over the routes. From then on
// it goes for the enemy's flag, for the thief of its own, or for an intruder. With a flag it runs home and never
// fights.
class AICTFController : public AIControllerBase {
 public:
  void StartBattle() override;
  void Death() override { LieDown(); }
  void Relive() override;

 private:
  Routine Moment() override;
  Routine Attack();
  void ChooseTarget();
  bool ShouldChaseThief() const;
  // It is on the attack, with nothing more urgent to do.
  bool HasTimeToBuild() const;
  // The carrier of its team's flag, if that is nearer than the enemy.
  HealthController& PreferThiefTo(HealthController& enemy) const;

  bool HoldsFlag() const;
  ValiController& OwnFlag() const;
  ValiController& EnemyFlag() const;
  HomeCTFController& OwnBase() const;
  float DistanceTo(const Component& other) const;

  Ref<Object> target;
  bool goingToVali = false;  // it has reached its first patrol point
};

}  // namespace windup
