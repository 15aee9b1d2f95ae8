/*
 * Supplies the steps that the modes' brains chain into their loops. One loop at a time runs under
 * `behaviour`, with the Engineer's build timer beside it under `waitEngineer`. A fight goes
 * through Engage frame by frame and must be closed by Disengage, which ends the firing and the
 * sidesteps. LieDown stops both routines and switches the agent off; GetUp switches it on again
 * and starts Moment afresh.
 */
#include "bots/ai_controller_base.h"
#include "bots/ai_run_around.h"
#include "bots/bot_movement.h"
#include "bots/field_of_view.h"
#include "core/match/arena_manager.h"
#include "core/match/spawn_room.h"
#include "heroes/buildings/sentry_controller.h"
#include "heroes/classes/engineer_controller.h"
#include "heroes/hero.h"
#include "platform/navigation/nav_agent.h"

namespace windup {
namespace {

constexpr float kArrivalSlack = 1;
constexpr int kShortestBuildWait = 8;  // seconds
constexpr int kLongestBuildWait = 14;

}  // namespace

// The new loop begins in the next frame, so that two loops that hand over to each other can never spin.
void AIControllerBase::Behave(Routine loop) {
  behaviour.Stop();
  behaviour = StartRoutine(FromNextFrame(std::move(loop)));
}

Routine AIControllerBase::FromNextFrame(Routine loop) {
  co_await NextFrame();
  co_await loop;
}

bool AIControllerBase::CanAct() const { return character && !character->death && !ArenaManager::instan->endGame; }

void AIControllerBase::MovementStep() { botMoment->Move(Normalized(Flattened(agent->Velocity()))); }

bool AIControllerBase::HasArrived() const {
  // Straight-line distance, with one unit of slack beyond the point where the agent may halt: with
  // a stopping distance of 4 the bot has arrived below 5.
  return Distance(object->Position(), agent->Destination()) < agent->stoppingDistance + kArrivalSlack;
}

Routine AIControllerBase::UntilOnMesh(float step) {
  while (!agent->IsOnMesh()) co_await Seconds(step);
}

void AIControllerBase::GoToPatrolPoint() { agent->SetDestination(Random::Pick(path->Children())->Position()); }

bool AIControllerBase::IsInAttackRange(Vec3 point) const {
  return Distance(object->Position(), point) < character->distanceActtack;
}

bool AIControllerBase::AimCheck() {
  const HealthController* enemy = fieldOfView->LivingEnemy();
  if (!enemy || !IsInAttackRange(enemy->object->Position())) return false;
  botMoment->Aim(*enemy->object);
  return true;
}

void AIControllerBase::Engage(HealthController& enemy, float extraReach) {
  if (aIRunAround->idle) aIRunAround->StartRunAround();
  agent->SetDestination(enemy.object->Position());
  if (Distance(object->Position(), agent->Destination()) < character->distanceActtack + extraReach) {
    botMoment->Aim(*enemy.object);
  }
  UseAbility();
}

void AIControllerBase::Disengage() {
  if (botMoment->aim) botMoment->EndShoot();
  StopStrafing();
}

void AIControllerBase::StopStrafing() {
  isAttack = false;
  // The loops outside a fight call this in every pass; the test keeps Back from restarting the
  // return to rest each time.
  if (!aIRunAround->idle) aIRunAround->Back();
}

void AIControllerBase::UseAbility() {
  if (character->characterController->canUltimate) character->characterController->Ultimate();
}

bool AIControllerBase::IsEngineer() const { return character->heroID == kEngineer; }

bool AIControllerBase::MayBuild() const {
  return IsEngineer() && character->characterController->canUltimate && engineerCanBuild;
}

void AIControllerBase::RestartBuildTimer() {
  // At most one timer runs, or an older one could allow a build too early.
  waitEngineer.Stop();
  if (IsEngineer()) waitEngineer = StartRoutine(WaitCanBuild());
}

Routine AIControllerBase::WaitCanBuild() {
  co_await Seconds(static_cast<float>(Random::Int(kShortestBuildWait, kLongestBuildWait)));
  engineerCanBuild = !character->death;
}

Routine AIControllerBase::EngineerUltimate() {
  EngineerController& engineer = *character->object->Get<EngineerController>();
  engineer.Ultimate();
  const Ref<SentryController> sentry = engineer.sentry;
  const auto isRising = [=] { return sentry && !sentry->realdy && !sentry->death; };
  if (isRising()) {
    agent->SetDestination(sentry->object->Position());
    // Aim also starts the firing, which FinishBuilding ends. It comes before Move, which turns the
    // body towards what is aimed at.
    botMoment->Aim(*sentry->object);
    botMoment->Move(kZero);
  }
  // Waits a frame even without a rising sentry. Whether the sentry is ready or dead, the bot dead
  // or the match over, the way leads on to FinishBuilding.
  do {
    co_await NextFrame();
  } while (isRising() && CanAct());
  FinishBuilding();
}

void AIControllerBase::FinishBuilding() {
  character->characterController->SwitchWeapon(1);
  botMoment->EndShoot();
  engineerCanBuild = false;
  RestartBuildTimer();
}

bool AIControllerBase::LieDown() {
  if (!IsMine()) return false;
  if (std::exchange(cameraOnThis, false)) ArenaManager::instan->GetTeamMate();
  behaviour.Stop();
  waitEngineer.Stop();
  agent->speed = 0;
  agent->SetEnabled(false);
  fieldOfView->enemy = nullptr;
  engineerCanBuild = false;
  aIRunAround->Back();
  return true;
}

bool AIControllerBase::GetUp() {
  if (!IsMine() || ArenaManager::instan->endGame) return false;
  agent->speed = defaultSpeedAI;
  // Placed while the agent is still off, so that it starts from the spawn place and not from where
  // the bot died.
  object->SetPosition(FreeSpawnPlace(character->team, defaultPos, character.Get()));
  agent->SetEnabled(true);
  // Moment begins only in the next frame, so the caller can still set a first destination or goal
  // after this returns.
  Behave(Moment());
  RestartBuildTimer();
  if (IsEngineer() || character->heroID == kSpy) character->characterController->SwitchWeapon(1);
  return true;
}

}  // namespace windup
