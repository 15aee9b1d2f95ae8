#include "bots/ai_koth_controller.h"

#include "heroes/character.h"
#include "modes/hill/koth_manager.h"
#include "platform/navigation/nav_agent.h"

namespace windup {

Vec3 AIKothController::Objective() const { return KothManager::instan->point->Position(); }

void AIKothController::Advance() {
  if (KothManager::instan->pointOwer != character->team) return AIObjectiveController::Advance();
  // A new one in every frame, so that it never gets far.
  agent->stoppingDistance = kStoppingShare * character->distanceActtack;
  GoToPatrolPoint();
}

}  // namespace windup
