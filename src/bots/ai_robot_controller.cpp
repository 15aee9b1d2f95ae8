/*
 * Runs a robot through two loops, Moment for its goals and Attack for fights, and keeps the bomb's
 * state in step across the clients. A pickup starts on the master client and a drop on the owner;
 * the same methods serve as handlers on the receivers. `isHoldBomb` steers both loops: with it
 * set, Moment heads for the target and Attack gives up its fight. DropBomb undoes the changes that
 * PickupBomb makes to speed and stopping distance.
 */
#include "bots/ai_robot_controller.h"

#include "bots/field_of_view.h"
#include "heroes/hero.h"
#include "modes/robots/arena_robots_controller.h"
#include "modes/robots/bomb_robots_controller.h"
#include "modes/robots/tank_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr RemoteCall<> kPickupBom{"RPC_PickupBom", To::Others, From::Master};
constexpr RemoteCall<> kDropBom{"RPC_DropBom", To::Others, From::Owner};

constexpr float kBombStoppingDistance = 1;
constexpr float kCarryingSpeedShare = 0.65f;
constexpr float kDeployDistance = 3;
constexpr float kDeployPause = 1.5f;  // seconds before it sets the bomb down
constexpr float kOffMeshLook = 0.5f;

}  // namespace

void AIRobotController::OnCreate() {
  AIControllerBase::OnCreate();
  netView->On(kPickupBom, this, &AIRobotController::PickupBomb);
  netView->On(kDropBom, this, &AIRobotController::DropBomb);
}

void AIRobotController::StartBattle() {
  AIControllerBase::StartBattle();
  agent->stoppingDistance = kStoppingShare * character->distanceActtack;
  Behave(Moment());
  RestartBuildTimer();
}

void AIRobotController::Death() {
  // Dropped first, because DropBomb restores the walking speed, which LieDown must then set to 0.
  // The other clients wait for the owner's call.
  if (IsMine()) DropBomb();
  LieDown();
}

void AIRobotController::Relive() {
  if (GetUp()) Patrol();
}

void AIRobotController::PickupBomb() {
  const ArenaRobotsController& rules = *ArenaRobotsController::instan;
  if (rules.startedTank || !character) return;
  // Only the master sends, so a receiver that runs this same method passes nothing on.
  if (Current<Realtime>().IsMaster()) netView->Send(kPickupBom);
  isHoldBomb = true;
  agent->stoppingDistance = kBombStoppingDistance;
  agent->speed = kCarryingSpeedShare * defaultSpeedAI;
  rules.bombController->Pickuped(*this);
  // The master client may not have heard of its death yet.
  if (IsMine() && character->healthController->death) DropBomb();
}

void AIRobotController::DropBomb() {
  // Clears the flag as it tests it, so a second drop does nothing.
  if (!std::exchange(isHoldBomb, false)) return;
  if (IsMine()) netView->Send(kDropBom);
  agent->stoppingDistance = kStoppingShare * character->distanceActtack;
  agent->speed = defaultSpeedAI;
  ArenaRobotsController::instan->bombController->Drop();
}

// The objective loop. A robot never fires from here.
Routine AIRobotController::Moment() {
  while (CanAct()) {
    StopStrafing();
    if (!isHoldBomb && fieldOfView->LivingEnemy()) co_return Behave(Attack());

    MovementStep();
    if (isHoldBomb) {
      CarryBomb();
    } else {
      if (HasArrived()) {
        co_await UntilOnMesh(kOffMeshLook);
        ChooseNextGoal();
      }
      if (MayBuild()) co_await EngineerUltimate();
    }
    co_await NextFrame();
  }
}

Routine AIRobotController::Attack() {
  isAttack = true;
  if (!isHoldBomb) agent->stoppingDistance = kStoppingShare * character->distanceActtack;
  while (CanAct()) {
    MovementStep();
    HealthController* enemy = fieldOfView->LivingEnemy();
    if (isHoldBomb || !enemy) {
      Disengage();
      // With the bomb, Patrol would bring back the fighting distance, and the robot could halt too
      // far out to deploy: at a range of 10 it stops at 8.5, while deploying needs less than 3.
      if (!isHoldBomb) Patrol();
      co_return Behave(Moment());
    }
    Engage(*enemy);
    co_await NextFrame();
  }
}

void AIRobotController::CarryBomb() {
  const ArenaRobotsController& rules = *ArenaRobotsController::instan;
  // The drop clears `isHoldBomb`, so later passes look for a new goal.
  if (rules.startedTank) return DropBomb();
  const Vec3 target = rules.targetBomb->Position();
  agent->SetDestination(target);
  // A routine of its own, because the deploy ends this loop.
  if (Distance(object->Position(), target) < kDeployDistance) StartRoutine(DeployBomb());
}

void AIRobotController::ChooseNextGoal() {
  const ArenaRobotsController& rules = *ArenaRobotsController::instan;
  // Asked on arrival and not in every frame: the robot walks to where the tank stood, then looks
  // where it is now.
  if (rules.startedTank) {
    agent->stoppingDistance = kStoppingShare * character->distanceActtack;
    agent->SetDestination(rules.tank->object->Position());
  } else if (rules.startBomb && !rules.bombController->holder) {
    // From its fighting distance it would never touch the bomb.
    agent->stoppingDistance = kBombStoppingDistance;
    agent->SetDestination(rules.bomb->Position());
  } else {
    Patrol();
  }
}

void AIRobotController::Patrol() {
  // Needed after a trip to a free bomb as well, which has set the distance to 1.
  agent->stoppingDistance = kStoppingShare * character->distanceActtack;
  GoToPatrolPoint();
}

Routine AIRobotController::DeployBomb() {
  character->characterController->DeplyBoom();
  character->characterRPC_Functions->SendDeployGame();
  co_await Seconds(kDeployPause);
  character->characterController->DeployEndGame();
  character->characterRPC_Functions->SendDeployBoomEndGame();
}

}  // namespace windup
