/*
 * Splits each firing road by the weapon in hand. A wrench blow opens a melee box, while the
 * shotgun goes through the shared helpers of the base. `StartRun` arms both wrench boxes for
 * damage and repair before a weapon is taken.
 */
#include "heroes/classes/engineer_controller.h"

#include "heroes/damage.h"
#include "heroes/hero.h"

namespace windup {
namespace {

constexpr std::uint8_t kShotgun = 1;
constexpr int kShotgunFactor = 3;    // in a player's hand
constexpr float kWrenchTime = 0.6f;  // seconds of a swing in which it hits

}  // namespace

void EngineerController::StartRun() {
  for (const Ref<Damage>& wrench : {damageManager, damageManagerFPS}) {
    if (!wrench) continue;
    wrench->Arm(character, damage);
    wrench->canFix = true;
  }
  if (!character->isROBOT) SwitchWeapon(kShotgun);
  StartBuilding();
}

void EngineerController::Fire() {
  if (!HoldsWrench()) {
    // With a base damage of 10 a player's shot carries 30, a bot's in `_Shoot` 10.
    FireRound(bullet2, kShotgunFactor * damage, timeShoot2);
  } else if (TakeTurn(timeShot)) {
    CurrentAnimator().SetTrigger("Fire");
    Strike(*damageManagerFPS, kWrenchTime);
    character->characterRPC_Functions->SendShoot();
    PlayShootSound();
  }
}

void EngineerController::Shoot() {
  HoldsWrench() ? character->BodyAnimator().SetTrigger("ShootNow") : ReplayShot(bullet2, "ShootNow");
}

void EngineerController::_Shoot() {
  if (!character->IsBot()) return;
  if (!HoldsWrench()) {
    ShootAsBot(bullet2, damage);
  } else if (character->IsMine()) {
    // The box stays open until `_EndShoot`, and only where the bot is driven.
    damageManager->object->SetActive(true);
  }
}

void EngineerController::_EndShoot() {
  CharacterControllerM::_EndShoot();
  damageManager->object->SetActive(false);
}

}  // namespace windup
