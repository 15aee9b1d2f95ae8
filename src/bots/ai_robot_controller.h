#pragma once

#include "bots/ai_controller_base.h"

namespace windup {

// A robot's brain. With the bomb it walks to the target and minds nothing else; without, it fights, fetches a bomb that
// lies free, and escorts the tank.
class AIRobotController : public AIControllerBase {
 public:
  void OnCreate() override;
  void StartBattle() override;
  void Death() override;
  void Relive() override;

  // The master client decides a pickup and the robot's owner a drop; each tells the others.
  void PickupBomb();
  void DropBomb();

  bool isHoldBomb = false;  // the same on every client

 private:
  Routine Moment() override;
  Routine Attack();
  void CarryBomb();
  void ChooseNextGoal();
  void Patrol();
  Routine DeployBomb();
};

}  // namespace windup
