/*
 * Runs a bot that belongs at one place through two loops, Moment outside a fight and Attack within
 * one. Moment asks Decide in each pass; when that is true, Attack takes over, and it hands back
 * once no living enemy is in sight. Destinations outside a fight come from Decide, Advance and
 * Regroup, which derived brains can replace.
 */
#include "bots/ai_objective_controller.h"

#include "bots/bot_movement.h"
#include "bots/field_of_view.h"
#include "heroes/hero.h"
#include "platform/navigation/nav_agent.h"

namespace windup {
namespace {

constexpr float kObjectiveStoppingDistance = 4;
constexpr float kRegroupScatter = 2;
constexpr float kRegroupTime = 0.3f;  // seconds
constexpr float kOffMeshLook = 0.5f;
constexpr float kOffMeshFightLook = 0.2f;

}  // namespace

void AIObjectiveController::StartBattle() {
  AIControllerBase::StartBattle();
  agent->stoppingDistance = kStoppingShare * character->distanceActtack;
  Behave(Moment());
  RestartBuildTimer();
}

void AIObjectiveController::Relive() {
  if (GetUp()) Regroup();
}

bool AIObjectiveController::Decide() {
  if (!fieldOfView->LivingEnemy()) {
    Advance();
    return false;
  }
  agent->stoppingDistance = character->distanceActtack;
  return true;
}

void AIObjectiveController::Advance() {
  agent->stoppingDistance = kObjectiveStoppingDistance;
  agent->SetDestination(Objective());
}

void AIObjectiveController::Regroup() {
  // Up to 2 units off on either axis, so at most about 2.8 from the objective, which keeps bots
  // from all heading for one exact point.
  const float x = Random::Float(-kRegroupScatter, kRegroupScatter);
  const float z = Random::Float(-kRegroupScatter, kRegroupScatter);
  agent->stoppingDistance = kObjectiveStoppingDistance;
  agent->SetDestination(Objective() + Vec3(x, 0, z));
}

Routine AIObjectiveController::Moment() {
  while (CanAct()) {
    StopStrafing();
    if (Decide()) co_return Behave(Attack());

    MovementStep();
    if (HasArrived()) co_await UntilOnMesh(kOffMeshLook);
    // Decide can turn a fight down with an enemy in sight, so the bot may fire as it walks.
    // Building waits for a pass in which it is not aiming.
    if (!AimCheck()) {
      if (botMoment->aim) {
        botMoment->EndShoot();
      } else if (MayBuild()) {
        co_await UntilOnMesh(kOffMeshLook);
        co_await EngineerUltimate();
      }
    }
    co_await NextFrame();
  }
}

Routine AIObjectiveController::Attack() {
  isAttack = true;
  while (CanAct()) {
    MovementStep();
    if (!fieldOfView->LivingEnemy()) {
      Disengage();
      co_await UntilOnMesh(kRegroupTime);
      Regroup();
      co_await Seconds(kRegroupTime);
      co_return Behave(Moment());
    }
    co_await UntilOnMesh(kOffMeshFightLook);
    // The wait may have outlasted the enemy, the bot or the match, so all are checked again.
    if (HealthController* enemy = fieldOfView->LivingEnemy(); enemy && CanAct()) Engage(*enemy);
    co_await NextFrame();
  }
}

}  // namespace windup
