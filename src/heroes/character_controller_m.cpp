/*
 * Sets up a hero's weapons and runs its ability cooldown, its weapon switch and the local player's
 * change between first and third person. OnCreate copies the tuning into the fields from which the
 * firing and ammo methods work. StartCooldown takes canUltimate away, and ReCanUltimate gives it
 * back when the wait is over and returns the player to first person.
 */
#include "heroes/character_controller_m.h"

#include "core/match/arena_manager.h"
#include "heroes/cameras/tps_look_at.h"
#include "heroes/damage.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"

namespace windup {
namespace {

constexpr RemoteCall<bool> kAmmoState{"RPC_AmmoState", To::Others, From::Owner};

}  // namespace

// Reads the lists unchecked. A title record has passed IsUsable, but a template that stands in for
// one must itself have two entries in timeShoot and one in each of the others.
void CharacterControllerM::OnCreate() {
  const CharacterConfig& tuning = character->characterConfig;
  damage = character->characterStat->damage;
  clipBulletAmount = bulletInClip = tuning.clipSize;
  inventorySize = tuning.maxBullet;
  timeShot = tuning.timeShoot[0];
  timeShoot2 = tuning.timeShoot[1];
  timeReload = tuning.timeReload[0];
  timeFireDelay = tuning.timeWaitShoot[0];
  timeWaitUltimate = tuning.timeWaitUltimate;
  defaultSpeed = tuning.speed;
  if (damageNear) damageNear->Arm(character, damage);
  // Reaches the other clients alone; the owner has already changed its own outOfAmmo when it
  // sends.
  character->netView->On(kAmmoState, this, [this](bool state) { outOfAmmo = state; });
}

void CharacterControllerM::OnStart() {
  animator = character->characterMovement->animator;
  // A hero that is already dead when it starts gets no hit box.
  character->takeDamage->SetActive(!character->death);
}

void CharacterControllerM::AmmoState(bool state) { character->netView->Send(kAmmoState, state); }

bool CharacterControllerM::IsOwnBot() const { return character->IsBot() && character->IsMine(); }

Animator& CharacterControllerM::CurrentAnimator() const { return *character->characterMovement->animator; }

void CharacterControllerM::StartBattle() {
  // The cooldown waits for timeWaitUltimateIn, so the tuned time takes effect from here on.
  timeWaitUltimateIn = timeWaitUltimate;
  ReCanUltimate();
  CancelDance();
}

void CharacterControllerM::EquipItem(const std::string& itemID) {
  if (character->IsMine()) character->characterRPC_Functions->SendWereHelmet(itemID);
  character->characterEquipment->Equip(itemID, character->team);
}

void CharacterControllerM::Ultimate() {
  if (!canUltimate) return;
  StartCooldown();
  // Once the match has started, just the cooldown runs here.
  if (!ArenaManager::instan->startedGame) Fun();
}

void CharacterControllerM::StartCooldown() {
  if (!canUltimate || character->death) return;
  canUltimate = false;
  cooldown.Stop();
  cooldown = StartRoutine(WaitUltimate());
}

Routine CharacterControllerM::WaitUltimate() {
  if (character->IsLocalPlayer()) character->gUIController->HideButtonUltimate(timeWaitUltimateIn);
  co_await Seconds(static_cast<float>(timeWaitUltimateIn));
  ReCanUltimate();
}

void CharacterControllerM::ReCanUltimate() {
  canUltimate = true;
  // Does nothing for a dead hero, so a cooldown that ends after its death leaves the view alone.
  SwitchFPS();
}

void CharacterControllerM::SwitchWeapon(std::uint8_t index) {
  // A hero with fewer first-person visuals than kWeaponCount stays with weapon 0, and nothing is
  // shown or sent.
  if (FPSVisuals.size() < kWeaponCount) {
    currentWeapon = 0;
    return;
  }
  // Before currentWeapon changes, so that the weapon that was firing is the one that ceases.
  // Choosing the weapon already in hand does not interrupt its fire.
  if (index != currentWeapon) CeaseFire();
  currentWeapon = index;
  if (character->IsMine()) character->characterRPC_Functions->SendSwitchWeapon(index);

  for (const Ref<Object>& visual : FPSVisuals) visual->SetActive(false);
  SetActive(weapon, false);
  weapon = weapons.at(index);
  weapon->SetActive(true);
  FPSVisuals[index]->SetActive(true);

  character->tPSLookAt->aim = origin[index];
  // Without lookIns the iterations stay as they are for both weapons.
  if (!lookIns.empty()) character->tPSLookAt->iterations = lookIns[index];
  character->distanceActtack = distanceAttacks[index];

  CharacterMovement& movement = *character->characterMovement;
  movement.FPSAnimator = FPSAnimators[index];
  // Must follow the change of FPSAnimator. In third person it is left to the next SwitchFPS.
  if (character->FPSMode) movement.SetFPSMode();
  movement.ShowWeaponInHand(index);
}

void CharacterControllerM::SwitchTPS() {
  // The check of FPSMode makes a repeated call harmless, as its counterpart does in SwitchFPS.
  if (!character->IsLocalPlayer() || !character->FPSMode) return;
  ArenaManager::instan->PlayerCharacterTPS();
  character->characterMovement->SetTPSMode();
  character->gUIController->blockPanel->SetActive(true);
  character->gUIController->LowerScope();
}

void CharacterControllerM::SwitchFPS() {
  if (!character->IsLocalPlayer() || character->death || character->FPSMode) return;
  ArenaManager::instan->PlayerCharacterFPS();
  character->characterMovement->SetFPSMode();
  if (dancing) CancelDance();
  character->gUIController->blockPanel->SetActive(false);
}

// The callback runs after the delay even where the view does not change, as for a bot or a player
// already in third person.
void CharacterControllerM::PlayerSeeTPS(Callback<> callBack, float delay) {
  SwitchTPS();
  StartRoutine(CallAfter(std::move(callBack), delay));
}

Routine CharacterControllerM::CallAfter(Callback<> callBack, float delay) {
  co_await Seconds(delay);
  callBack();
}

}  // namespace windup
