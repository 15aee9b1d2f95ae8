#include "bots/ai_koth_controller.h"

#include "heroes/character.h"
#include "modes/hill/koth_manager.h"
#include "platform/navigation/nav_agent.h"

namespace windup {
namespace {

// In degrees a second. At the full rate a bot would shudder between its ever-changing destinations.
constexpr float kMillingTurnSpeed = 60;
constexpr float kFullTurnSpeed = 540;

}  // namespace

Vec3 AIKothController::Objective() const { return KothManager::instan->point->Position(); }

bool AIKothController::TeamHoldsPoint() const { return KothManager::instan->pointOwer == character->team; }

bool AIKothController::Decide() {
  const bool fights = AIObjectiveController::Decide();
  agent->turnSpeed = !fights && TeamHoldsPoint() ? kMillingTurnSpeed : kFullTurnSpeed;
  return fights;
}

void AIKothController::Advance() {
  if (!TeamHoldsPoint()) return AIObjectiveController::Advance();
  // A new one in every frame, so that it never gets far.
  agent->stoppingDistance = kStoppingShare * character->distanceActtack;
  GoToPatrolPoint();
}

}  // namespace windup
