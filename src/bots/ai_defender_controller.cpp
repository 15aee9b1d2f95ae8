/*
 * Sets the defender's goals for the loops of AIObjectiveController. Decide ranks them: first the
 * bomb while a robot carries it, then a fight, then the tank once it has started, or else a patrol
 * point.
 */
#include "bots/ai_defender_controller.h"

#include "bots/ai_robot_controller.h"
#include "bots/field_of_view.h"
#include "heroes/hero.h"
#include "modes/robots/arena_robots_controller.h"
#include "modes/robots/bomb_robots_controller.h"
#include "modes/robots/tank_controller.h"
#include "platform/navigation/nav_agent.h"

namespace windup {

Vec3 AIDefenderController::Objective() const { return ArenaRobotsController::instan->tank->object->Position(); }

bool AIDefenderController::IsNearTank() const { return Distance(object->Position(), Objective()) < distandToTank; }

void AIDefenderController::OnTankStart() {
  if (IsNearTank()) agent->SetDestination(Objective());
}

bool AIDefenderController::Decide() {
  const ArenaRobotsController& rules = *ArenaRobotsController::instan;
  const HealthController* enemy = fieldOfView->LivingEnemy();
  if (const Ref<AIRobotController> carrier = rules.bombController->holder; carrier && rules.startBomb) {
    // No enemy but the carrier starts a fight now, though another may still be shot at on the way.
    agent->SetDestination(rules.bomb->Position());
    return enemy == carrier->character->healthController.Get();
  }
  // Once the tank has started, and with the default of 40, an enemy starts a fight when the tank
  // is 35 away, but not at 50.
  if (enemy && (!rules.startedTank || IsNearTank())) return true;
  Advance();
  return false;
}

void AIDefenderController::Advance() {
  if (ArenaRobotsController::instan->startedTank) {
    if (IsNearTank() || HasArrived()) agent->SetDestination(Objective());
  } else if (HasArrived()) {
    GoToPatrolPoint();
  }
}

}  // namespace windup
