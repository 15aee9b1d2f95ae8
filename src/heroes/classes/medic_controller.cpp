#include "heroes/classes/medic_controller.h"

#include "core/match/match_properties.h"
#include "heroes/hero.h"
#include "platform/render/beam.h"

namespace windup {
namespace {

constexpr std::uint8_t kGun = 1;
constexpr float kLockRange = 30;
constexpr float kHoldRange = 35;
constexpr float kLockAngle = 30;  // degrees to either side
constexpr float kIdleBeamLength = 8;
constexpr float kChestHeight = 2;

void SwitchOff(Beam& beam) {
  if (beam.object->IsActive()) beam.SwitchOff();
}

}  // namespace

void MedicController::StartRun() {
  if (character->isROBOT) return;
  SwitchWeapon(kGun);
  beamEffect->materials = beamEffectTPS->materials = PlainMaterials(kTeamColors[character->team]);
}

void MedicController::UITouchFireDown() {
  if (character->death || isReloading) return;
  // A gun emptied by the last shot of a burst reloads at the next press, as it would had fire been held on.
  if (!HoldsBeam() && bulletInClip <= 0) {
    RunOutOfAmmo();
    return Reload();
  }
  CurrentAnimator().SetBool("Fire", true);
  character->characterRPC_Functions->SendAttackAnimator(true);
  if (HoldsBeam()) {
    beamEffect->SwitchOn();
    GetTarget();
    character->characterRPC_Functions->SendSetBeamState(true);
  }
  StartFire();
  CharacterControllerM::UITouchFireDown();
}

void MedicController::UITouchFireUp() {
  FPSAnimators[currentWeapon]->SetBool("Fire", false);
  FinishFire();
  if (!HoldsBeam()) return;
  character->characterRPC_Functions->SendSetBeamState(false);
  SwitchOff(*beamEffect);
  target = nullptr;
}

void MedicController::StartFire() {
  isShoting = true;
  if (!HoldsBeam()) return;
  PlayShootSound();
  character->audioSource->Play();
}

void MedicController::FinishFire() {
  isShoting = false;
  _EndShoot();
}

void MedicController::_EndShoot() {
  if (HoldsBeam()) character->audioSource->Stop();
}

void MedicController::CeaseFire() {
  ReleaseHeldFire();
  SetBeamTPSState(false);
}

void MedicController::Fire() { HoldsBeam() ? Heal() : FireGun(); }

// It sends no call per shot: the other clients show its shots for as long as fire is held.
void MedicController::FireGun() {
  if (!TakeTurn(timeShot)) return;
  if (!isReloading && bulletInClip <= 0) RunOutOfAmmo();
  if (!HasRoundReady()) return;
  Launch(bullet2, *shotPointFPS, damage);
  ActiveMuzzle();
  SpendRound();
  PlayShootSound();
}

void MedicController::_Shoot() {
  if (HoldsBeam() || outOfAmmo || !(isShoting || IsOwnBot())) return;
  PlayShootSound();
  ActiveMuzzleTPS();
  Launch(bullet2, *shootPoints[0], IsOwnBot() ? std::optional(damage) : std::nullopt);
}

void MedicController::Heal() {
  const bool locked = CheckTarget();
  if (locked) target->healthController->MedicUpHealth();
  AnnounceTarget(locked ? target->playerID : CharacterRPC_Functions::kNoTarget);
  PointBeam(*beamEffect, locked);
}

bool MedicController::CanHeal(const Character& other, float range) const {
  const Vec3 toOther = other.object->Position() - object->Position();
  return character != &other && !other.death && other.team == character->team && glm::length(toOther) < range &&
         AngleBetween(object->Forward(), toOther) <= kLockAngle;
}

// The first that registered, not the nearest.
void MedicController::GetTarget() {
  target = nullptr;
  for (const Ref<Character>& other : MatchProperties::instance->characters) {
    if (!other || !CanHeal(*other, kLockRange)) continue;
    target = other;
    return;
  }
}

// A newly chosen target is healed from the next frame on.
bool MedicController::CheckTarget() {
  if (!target) {
    GetTarget();
    return false;
  }
  if (!CanHeal(*target, kHoldRange)) target = nullptr;
  return static_cast<bool>(target);
}

void MedicController::AnnounceTarget(std::uint8_t playerID) {
  if (std::exchange(currTarget, playerID) != playerID) character->characterRPC_Functions->SendBeamTarget(playerID);
}

void MedicController::PointBeam(Beam& beam, bool locked) const {
  beam.SetEnd(locked ? target->object->Position() + kUp * kChestHeight
                     : beam.object->ToWorld(kForward * kIdleBeamLength));
}

void MedicController::SetBeamTarget(std::uint8_t characterID) {
  target =
      characterID == CharacterRPC_Functions::kNoTarget ? nullptr : MatchProperties::instance->getCharacter(characterID);
}

void MedicController::SetBeamTPSState(bool state) {
  if (state == beamLoop.IsRunning()) return;
  if (state) {
    beamEffectTPS->SwitchOn();
    beamLoop = StartRoutine(FollowTarget());
  } else {
    beamLoop.Stop();
    SwitchOff(*beamEffectTPS);
  }
}

Routine MedicController::FollowTarget() {
  while (true) {
    PointBeam(*beamEffectTPS, target && !target->death);
    co_await NextFrame();
  }
}

}  // namespace windup
