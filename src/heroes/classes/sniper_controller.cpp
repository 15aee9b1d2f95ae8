#include "heroes/classes/sniper_controller.h"

#include "heroes/cameras/tps_look_at.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "heroes/projectiles/projectile.h"

namespace windup {
namespace {

constexpr RemoteCall<> kAimBow{"RPC_AimBow", To::Others, From::Owner};
constexpr RemoteCall<> kFinishAimBow{"RPC_FinishAimBow", To::Others, From::Owner};
constexpr RemoteCall<> kFireBow{"RPC_FireBow", To::Others, From::Owner};

constexpr float kScopeDownShare = 0.6f;  // of the time between shots

}  // namespace

void SniperController::OnCreate() {
  CharacterControllerM::OnCreate();
  character->netView->On(kAimBow, this, &SniperController::RPC_AimBow);
  character->netView->On(kFinishAimBow, this, &SniperController::RPC_FinishAimBow);
  character->netView->On(kFireBow, this, &SniperController::RPC_FireBow);
}

void SniperController::Fire() {
  if (HoldsBow() || !FireRound(bulletPrefap, damage, timeShot)) return;
  character->gUIController->UpdateAmmo(bulletInClip, 0);
  if (character->gUIController->scoping) StartRoutine(DropScopeBriefly());
}

Routine SniperController::DropScopeBriefly() {
  character->gUIController->ForceEndScope();
  co_await Seconds(timeShot * kScopeDownShare);
  if (character->gUIController->scoping && !HoldsBow()) character->gUIController->ForceScope();
}

void SniperController::UITouchFireDown() {
  if (!HoldsBow()) return CharacterControllerM::UITouchFireDown();
  if (character->death) return;
  isShoting = true;
  timeNextShot = Time::Now() + timeShoota;
  FPSAnimators[1]->SetBool("Aim", true);
  character->audioSource->PlayOnce(drawSound);
  character->netView->Send(kAimBow);
}

void SniperController::UITouchFireUp() {
  if (!std::exchange(isShoting, false) || !HoldsBow()) return;
  Time::Now() < timeNextShot ? LowerBow() : LooseArrow();
}

void SniperController::CeaseFire() {
  if (isShoting && HoldsBow() && character->IsLocalPlayer()) LowerBow();
  // Also just after a shot, whose animation is cut off before the event that lowers the bow.
  RPC_FinishAimBow();
}

void SniperController::LowerBow() {
  FPSAnimators[1]->SetBool("Aim", false);
  character->netView->Send(kFinishAimBow);
}

// The bow shares the rifle's clip, but shoots without it too.
void SniperController::LooseArrow() {
  character->netView->Send(kFireBow);
  Launch(arrowTemplate, *shotPointFPS, damage);
  bulletInClip = std::max(bulletInClip - 1, 0);
  FPSAnimators[1]->SetTrigger("Fire");
  FPSAnimators[1]->SetBool("Aim", false);
  PlayShootSound();
}

void SniperController::RPC_AimBow() {
  character->BodyAnimator().SetBool("Aim", true);
  character->tPSLookAt->aim = originArrowAim;
  isShoting = true;
}

void SniperController::RPC_FinishAimBow() {
  isShoting = false;
  FinishReloadBow();
}

void SniperController::RPC_FireBow() {
  isShoting = false;
  Shoot();
}

void SniperController::FinishReloadBow() {
  if (isShoting) return;
  character->BodyAnimator().SetBool("Aim", false);
  character->tPSLookAt->aim = origin[currentWeapon];
}

void SniperController::Shoot() {
  if (!HoldsBow()) return ReplayShot(bulletPrefap, "ShootX");
  PlayShootSound();
  Launch(arrowTemplate, *shootPoints[1]);
  character->BodyAnimator().SetTrigger("ShootX");
}

void SniperController::_Shoot() {
  if (character->IsBot() && !HoldsBow()) ShootAsBot(bulletPrefap, damage).SpawnMuzzle(*shootPoints[0]);
}

void SniperController::SwitchWeapon(std::uint8_t index) {
  CharacterControllerM::SwitchWeapon(index);
  if (character->IsLocalPlayer() && HoldsBow() && character->gUIController->scoping) {
    character->gUIController->ForceEndScope();
  }
}

}  // namespace windup
