/*
 * Lets a hero carry the briefcase, shown on its body and paid for in speed. DropVali and
 * ValiBackHome do nothing without one in hand, and both end in LetGoOfVali, which undoes the
 * pickup.
 */
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "modes/flags/vali_controller.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr float kCarrierSpeedShare = 0.8f;

}  // namespace

void CharacterControllerM::PickupValies(ValiController& vali) {
  isHoldVali = true;
  valiHold = vali;
  SetActive(valiVisuals[character->enemyTeam], true);
  // Taken from defaultSpeed and not from the current speed, so the loss cannot add up: 5 becomes
  // 4.
  character->characterMovement->UpdateSpeed(defaultSpeed * kCarrierSpeedShare);
  if (character->IsLocalPlayer()) character->gUIController->ShowNotice("You are keeping the briefcase!!");
}

void CharacterControllerM::DropVali() {
  if (!isHoldVali) return;
  valiHold->Drop();
  // Comes after Drop, because it clears valiHold.
  LetGoOfVali();
}

void CharacterControllerM::ValiBackHome() {
  if (!isHoldVali) return;
  // The master client alone sends this, so one message goes out however many clients get here.
  if (Current<Realtime>().IsMaster()) character->characterRPC_Functions->SendValiBackHome();
  LetGoOfVali();
}

void CharacterControllerM::LetGoOfVali() {
  isHoldVali = false;
  valiHold = nullptr;
  SetActive(valiVisuals[character->enemyTeam], false);
  character->characterMovement->UpdateSpeed(defaultSpeed);
  if (character->IsLocalPlayer() && !character->death) character->gUIController->HideNotice();
}

}  // namespace windup
