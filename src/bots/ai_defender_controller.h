#pragma once

#include "bots/ai_objective_controller.h"

namespace windup {

// The brain of the players' bots against the robots: it hunts the bomb's carrier, later the tank, and else patrols.
class AIDefenderController : public AIObjectiveController {
 public:
  // Heads for the tank if that is near.
  void OnTankStart();

  float distandToTank = 40;  // from further off it learns of the tank only at the end of its way

 private:
  Vec3 Objective() const override;
  bool Decide() override;
  void Advance() override;
  void Regroup() override { GoToPatrolPoint(); }
  bool IsNearTank() const;
};

}  // namespace windup
