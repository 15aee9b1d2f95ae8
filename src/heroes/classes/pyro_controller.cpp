#include "heroes/classes/pyro_controller.h"

#include <cmath>

#include "heroes/damage.h"
#include "heroes/hero.h"

namespace windup {
namespace {

constexpr int kFlameDivisor = 15;
constexpr int kAxeFactor = 2;

}  // namespace

void PyroController::StartRun() {
  const float flameDamage = std::floor(damage / kFlameDivisor);
  bulletTPS->Arm(character, flameDamage);
  if (bulletFPS) bulletFPS->Arm(character, flameDamage);
  StartWithFists(static_cast<std::uint16_t>(kAxeFactor * character->characterStat->damage));
}

void PyroController::SetFlame(Damage& flame, bool on) {
  if (flame.object->IsActive() == on) return;
  flame.object->SetActive(on);
  on ? character->audioSource->Play() : character->audioSource->Stop();
}

void PyroController::UITouchFireDown() {
  if (character->death) return;
  BrawlerController::UITouchFireDown();
  character->characterRPC_Functions->SendAttackAnimator(true);
  if (HoldsFists()) return;
  SetFlame(*bulletFPS, true);
  FPSAnimators[0]->SetBool("Fire", true);
}

void PyroController::UITouchFireUp() {
  isShoting = false;
  EndFire();
}

void PyroController::EndFire() {
  fistFPS->object->SetActive(false);
  SetFlame(*bulletFPS, false);
  FPSAnimators[0]->SetBool("Fire", false);
}

void PyroController::Fire() {
  if (HoldsFists()) Punch(2);
}

void PyroController::StartFire() {
  isShoting = true;
  Shoot();
}

void PyroController::FinishFire() {
  isShoting = false;
  SetFlame(*bulletTPS, false);
}

void PyroController::Shoot() {
  if (!HoldsFists() && !character->death) SetFlame(*bulletTPS, true);
}

void PyroController::_Shoot() {
  if (IsOwnBot() && HoldsFists()) fistTPS->object->SetActive(true);
}

void PyroController::_EndShoot() { HoldsFists() ? fistTPS->object->SetActive(false) : SetFlame(*bulletTPS, false); }

}  // namespace windup
