/*
 * Keeps the rounds in the clip and in reserve. HasRoundReady lets a shot through or starts a
 * reload, SpendRound takes the round, and reloads and ammo packs both end in OnRefilled.
 */
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"

namespace windup {

bool CharacterControllerM::HasRoundReady() {
  if (isReloading) return false;
  if (bulletInClip > 0) return true;
  Reload();
  return false;
}

// For the local player's hero alone, as gUIController is set on no other.
void CharacterControllerM::SpendRound() {
  --bulletInClip;
  character->gUIController->UpdateAmmo(bulletInClip, inventorySize);
}

void CharacterControllerM::RunOutOfAmmo() {
  if (!std::exchange(outOfAmmo, true)) AmmoState(true);
}

void CharacterControllerM::Reload() {
  if (isReloading || character->death || inventorySize <= 0) return;
  if (character->IsMine()) character->characterRPC_Functions->SendReload();
  character->audioSource->PlayOnce(reloadSound[currentWeapon]);
  StartRoutine(WaitReload());
}

Routine CharacterControllerM::WaitReload() {
  isReloading = true;
  CurrentAnimator().SetTrigger("Reload");
  co_await Seconds(timeReload);
  _EndReload();
}

void CharacterControllerM::_EndReload() {
  // With a clip of 30, 12 left in it and 10 in reserve, this loads min(18, 10) = 10, which leaves
  // 22 and 0. After a pack picked up during the reload it loads 0.
  const int loaded = std::min(clipBulletAmount - bulletInClip, inventorySize);
  bulletInClip += loaded;
  inventorySize -= loaded;
  isReloading = false;
  OnRefilled();
}

void CharacterControllerM::PickupAmmopack() {
  bulletInClip = clipBulletAmount;
  inventorySize = character->characterConfig.maxBullet;
  OnRefilled();
}

void CharacterControllerM::OnRefilled() {
  if (character->IsLocalPlayer()) character->gUIController->UpdateAmmo(bulletInClip, inventorySize);
  // The exchange lets one message out per change, and a clip that is still empty keeps the state.
  if (bulletInClip > 0 && std::exchange(outOfAmmo, false) && character->IsMine()) AmmoState(false);
}

}  // namespace windup
