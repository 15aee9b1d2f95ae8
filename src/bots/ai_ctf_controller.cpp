/*
 * Runs a flag bot by switching between two loops: Moment travels and picks the goal, Attack
 * fights. Moment first walks to the point drawn in StartBattle; once `goingToVali` is set,
 * ChooseTarget picks the goal anew in each pass. A living enemy in sight leads to Attack, and its
 * loss leads back. Both loops take the enemy as absent while the bot holds a flag, which keeps a
 * carrier out of fights.
 */
#include "bots/ai_ctf_controller.h"

#include "bots/field_of_view.h"
#include "heroes/hero.h"
#include "modes/flags/arena_ctf_controller.h"
#include "modes/flags/home_ctf_controller.h"
#include "modes/flags/vali_controller.h"
#include "platform/navigation/nav_agent.h"

namespace windup {
namespace {

constexpr float kObjectiveStoppingDistance = 1;
constexpr float kFightStoppingShare = 0.9f;  // of the attack range
constexpr float kExtraReach = 1;             // beyond the attack range
constexpr float kLongestHesitation = 5;      // seconds before an Engineer builds under fire

}  // namespace

void AICTFController::StartBattle() {
  if (!IsMine()) return;
  target = Random::Pick(path->Children());
  agent->Resume();
  agent->stoppingDistance = kStoppingShare * character->distanceActtack;
  agent->SetDestination(target->Position());
  Behave(Moment());
  RestartBuildTimer();
  character->characterController->StartBattle();
}

void AICTFController::Relive() {
  // Set before the first pass of the new loop, which is a frame away, so that a respawned bot
  // skips the walk to a patrol point.
  if (GetUp()) goingToVali = true;
}

Routine AICTFController::Moment() {
  while (CanAct()) {
    StopStrafing();
    if (const HealthController* enemy = HoldsFlag() ? nullptr : fieldOfView->LivingEnemy()) {
      if (MayBuild() && Random::OneIn(2)) {
        co_await Seconds(Random::Float(0, kLongestHesitation));
        co_await EngineerUltimate();
        // The enemy may be gone after the wait and the build, so the pass starts over and looks
        // again.
        continue;
      }
      agent->stoppingDistance = kFightStoppingShare * character->distanceActtack;
      target = enemy->object;
      co_return Behave(Attack());
    }

    if (goingToVali) {
      if (MayBuild() && HasTimeToBuild()) co_await EngineerUltimate();
      ChooseTarget();
    } else {
      // Keeps to the old target, a patrol point or the enemy last fought, until it is reached. A
      // target that no longer exists counts as reached.
      goingToVali = !target || HasArrived();
    }
    agent->stoppingDistance = kObjectiveStoppingDistance;
    if (target) agent->SetDestination(target->Position());
    MovementStep();
    co_await NextFrame();
  }
}

void AICTFController::ChooseTarget() {
  // An intruder matters only while the bot's own flag is at home, and only if no further off than
  // the enemy's flag: with that 30 away, one at 25 is hunted and one at 35 ignored.
  HealthController* intruder = OwnFlag().state == FlagState::AtHome ? OwnBase().enemyAttack.Get() : nullptr;
  if (HoldsFlag()) {
    target = OwnBase().object;
  } else if (ShouldChaseThief()) {
    target = OwnFlag().object;
  } else if (intruder && !intruder->death && DistanceTo(*intruder) <= DistanceTo(EnemyFlag())) {
    fieldOfView->enemy = intruder;
    target = intruder->object;
  } else {
    target = EnemyFlag().object;
  }
}

bool AICTFController::ShouldChaseThief() const {
  // With both flags carried, distance plays no part. Otherwise a thief is chased if its flag is no
  // further off than the enemy's, say 20 against 30.
  return OwnFlag().state == FlagState::Carried &&
         (EnemyFlag().state == FlagState::Carried || DistanceTo(EnemyFlag()) >= DistanceTo(OwnFlag()));
}

bool AICTFController::HasTimeToBuild() const {
  return !HoldsFlag() && OwnFlag().state != FlagState::Dropped && !ShouldChaseThief();
}

Routine AICTFController::Attack() {
  isAttack = true;
  while (CanAct()) {
    MovementStep();
    HealthController* enemy = HoldsFlag() ? nullptr : fieldOfView->LivingEnemy();
    if (!enemy) {
      Disengage();
      if (OwnBase().enemyAttack) OwnBase().ResetCollider();
      co_return Behave(Moment());
    }
    // Chosen anew in each pass, so a fight can move over to the thief midway.
    fieldOfView->enemy = PreferThiefTo(*enemy);
    Engage(*fieldOfView->enemy, kExtraReach);
    co_await NextFrame();
  }
}

HealthController& AICTFController::PreferThiefTo(HealthController& enemy) const {
  const Ref<Character> thief = OwnFlag().hoilder;
  return thief && DistanceTo(OwnFlag()) < DistanceTo(enemy) ? *thief->healthController : enemy;
}

bool AICTFController::HoldsFlag() const { return character->characterController->isHoldVali; }
ValiController& AICTFController::OwnFlag() const { return *ArenaCTFController::instan->valies[character->team]; }
ValiController& AICTFController::EnemyFlag() const { return *ArenaCTFController::instan->valies[character->enemyTeam]; }
HomeCTFController& AICTFController::OwnBase() const { return *ArenaCTFController::instan->homes[character->team]; }

float AICTFController::DistanceTo(const Component& other) const {
  return Distance(object->Position(), other.object->Position());
}

}  // namespace windup
