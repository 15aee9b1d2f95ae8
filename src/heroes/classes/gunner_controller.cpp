#include "heroes/classes/gunner_controller.h"

#include <cmath>

#include "heroes/hero.h"
#include "heroes/projectiles/projectile.h"

namespace windup {

void GunnerController::StartRun() { StartWithFists(std::floor(damage / 2)); }

void GunnerController::Fire() {
  if (HoldsFists()) {
    if (Punch(2)) character->characterRPC_Functions->SendShoot();
  } else if (Projectile* shot = FireRound(bulletPrefap, damage, timeShot)) {
    shot->SpawnMuzzle(*shotPointFPS);
  }
}

void GunnerController::Shoot() {
  HoldsFists() ? character->BodyAnimator().SetTrigger(replayTrigger) : ReplayShot(bulletPrefap, replayTrigger);
}

void GunnerController::_Shoot() {
  if (!character->IsBot()) return;
  if (!HoldsFists()) {
    ShootAsBot(bulletPrefap, damage).SpawnMuzzle(*shootPoints[0]);
  } else if (character->IsMine()) {
    fistTPS->object->SetActive(true);
  }
}

}  // namespace windup
