/*
 * Drives a bot by two routines that hand over to each other: Moment patrols until an enemy is
 * seen, SpyMoment fights until none is left in view. Each does one step a frame and ends when
 * CanAct turns false.
 */
#include "bots/ai_controller.h"

#include "bots/bot_movement.h"
#include "bots/field_of_view.h"
#include "heroes/hero.h"
#include "platform/navigation/nav_agent.h"

namespace windup {

void AIController::StartBattle() {
  // The base makes the same test, but its return would not keep the lines below from running on
  // other clients.
  if (!IsMine()) return;
  AIControllerBase::StartBattle();
  Behave(Moment());
  RestartBuildTimer();
}

void AIController::Relive() {
  if (GetUp()) GoToPatrolPoint();
}

// The patrol loop.
Routine AIController::Moment() {
  while (CanAct()) {
    StopStrafing();
    if (fieldOfView->LivingEnemy()) co_return Behave(SpyMoment());

    MovementStep();
    if (HasArrived()) {
      botMoment->Move(kZero);
      co_await Seconds(Random::Float(0.2f, 1));
      GoToPatrolPoint();
    }
    if (!AimCheck()) {
      // Ending the shooting takes up this frame, so building comes in a later one at the earliest.
      if (botMoment->aim) {
        botMoment->EndShoot();
      } else if (MayBuild()) {
        EngineerUltimate();
      }
    }
    co_await NextFrame();
  }
}

// The fight loop.
Routine AIController::SpyMoment() {
  isAttack = true;
  while (CanAct()) {
    MovementStep();
    // Looked up anew each frame, because the enemy may have died or slipped out of view since the
    // last.
    HealthController* enemy = fieldOfView->LivingEnemy();
    if (!enemy) {
      Disengage();
      GoToPatrolPoint();
      co_return Behave(Moment());
    }
    Engage(*enemy);
    co_await NextFrame();
  }
}

void AIController::EngineerUltimate() {
  character->characterController->Ultimate();
  FinishBuilding();
}

}  // namespace windup
