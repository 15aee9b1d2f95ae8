/*
 * Handles weapon 1 for its subclasses, which call `StartWithFists` first so that both boxes are
 * armed. `Punch` returns false, with nothing shown or heard, while the last blow is too recent.
 */
#include "heroes/classes/brawler_controller.h"

#include "heroes/damage.h"
#include "heroes/hero.h"

namespace windup {
namespace {

constexpr float kPunchTime = 0.5f;  // seconds

}  // namespace

void BrawlerController::StartWithFists(float amount) {
  if (character->isROBOT) return;
  fistFPS->Arm(character, amount);
  fistTPS->Arm(character, amount);
  SwitchWeapon(0);
}

bool BrawlerController::Punch(int variants) {
  if (!TakeTurn(timeShoot2)) return false;
  AnimateStrike(variants);
  Strike(*fistFPS, kPunchTime);
  PlayShootSound();
  return true;
}

void BrawlerController::_EndShoot() {
  CharacterControllerM::_EndShoot();
  if (fistTPS) fistTPS->object->SetActive(false);
}

}  // namespace windup
