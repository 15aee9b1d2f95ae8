#include "heroes/classes/spy_controller.h"

#include <cmath>

#include "core/match/arena_manager.h"
#include "heroes/damage.h"
#include "heroes/hero.h"
#include "platform/render/mesh_renderer.h"

namespace windup {
namespace {

constexpr std::uint8_t kKnife = 0;
constexpr std::uint8_t kRevolver = 1;
constexpr float kRevolverShare = 0.75f;  // of the base damage, in a player's hand
constexpr float kKnifeRest = 0.1f;       // seconds between a stab's end and the next
constexpr float kCloakTime = 10;         // seconds
constexpr float kCloakTick = 0.1f;

}  // namespace

void SpyController::StartRun() {
  damageManager->Arm(character, damage);
  if (character->isROBOT) return;
  damageFPS->Arm(character, damage);
  SwitchWeapon(kRevolver);
}

void SpyController::Fire() {
  if (!HoldsKnife()) {
    FireRound(bullet2, std::floor(damage * kRevolverShare), timeShoot2);
  } else if (TakeTurn(timeShot)) {
    character->characterRPC_Functions->SendShoot();
    AnimateStrike(2);
    Strike(*damageFPS, timeShot - kKnifeRest);
    PlayShootSound();
  }
}

void SpyController::Shoot() {
  HoldsKnife() ? character->BodyAnimator().SetTrigger("ShootNow") : ReplayShot(bullet2, "ShootNow");
}

void SpyController::_Shoot() {
  if (!character->IsBot()) return;
  if (!HoldsKnife()) {
    ShootAsBot(bullet2, damage);
  } else if (character->IsMine()) {
    damageManager->object->SetActive(true);
  }
}

void SpyController::_EndShoot() {
  CharacterControllerM::_EndShoot();
  damageManager->object->SetActive(false);
}

void SpyController::SwitchWeapon(std::uint8_t index) {
  if (!ultimated) CharacterControllerM::SwitchWeapon(index);
}

void SpyController::Ultimate() {
  if (!canUltimate || character->death) return;
  CharacterControllerM::Ultimate();
  if (!ArenaManager::instan->startedGame) return;

  SwitchWeapon(kKnife);
  SetCloak(true);
  if (character->IsMine()) character->characterRPC_Functions->SendSpyUltimate(true);
  if (character->IsBot()) character->healthController->HeadUI->SetActive(false);
  cloakTimer.Stop();
  cloakTimer = StartRoutine(CloakTimer());
}

Routine SpyController::CloakTimer() {
  for (float currentTimeUltimate = 0;; currentTimeUltimate += kCloakTick) {
    co_await Seconds(kCloakTick);
    if (!ultimated || currentTimeUltimate > kCloakTime) break;
    co_await NextFrame();
  }
  FinishUltimate();
}

void SpyController::FinishUltimate() {
  if (!ultimated) return;
  SetCloak(false);
  if (character->IsMine()) character->characterRPC_Functions->SendSpyUltimate(false);
  if (character->IsBot()) SwitchWeapon(kRevolver);
}

void SpyController::SpyTPSUltimate(bool state) {
  SetCloak(state);
  // Should its owner leave, nobody else would end the cloak.
  cloakTimer.Stop();
  if (state) cloakTimer = StartRoutine(CloakTimerOnceOwned());
}

Routine SpyController::CloakTimerOnceOwned() {
  co_await Until([this] { return character->IsMine(); });
  co_await CloakTimer();
}

void SpyController::SetCloak(bool on) {
  if (std::exchange(ultimated, on) == on) return;
  character->healthController->hided = on;
  on ? WearCloak() : TakeOffCloak();
  character->characterEquipment->SetItemsShown(!on);
  character->audioSource->PlayOnce(on ? cloakSound : uncloakSound);
  Destroy(Instantiate(cloakEffect, object->Position()), 1);
}

void SpyController::WearCloak() {
  for (MeshRenderer* renderer : object->GetAllInChildren<MeshRenderer>()) {
    const Materials& cloak = character->IsLocalPlayer() ? throwMaterials : botThrowMaterial;
    defaultMaterials.emplace_back(renderer, std::exchange(renderer->materials, cloak));
  }
  hadShadow = character->shadow && character->shadow->IsActive();
  SetActive(character->shadow, false);
}

void SpyController::TakeOffCloak() {
  for (auto&& [renderer, materials] : std::exchange(defaultMaterials, {})) {
    if (renderer) renderer->materials = std::move(materials);
  }
  SetActive(character->shadow, hadShadow);
}

}  // namespace windup
