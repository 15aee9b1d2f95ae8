/*
 * Turns keys and taps into calls on the local hero's movement and weapon controllers. The handlers
 * hold little state of their own: they check whether the match and the hero allow the action, pass
 * it on, and refresh the ammo display where the weapon may have changed. They work on `character`,
 * so it has to be set before any of the hero's controls are used.
 */
#include "core/match/arena_manager.h"
#include "frontend/ads_manager.h"
#include "heroes/controls/touch_joystick.h"
#include "heroes/hero.h"
#include "heroes/hud/ammo_couter.h"
#include "heroes/hud/dance_button.h"
#include "heroes/hud/gui_controller.h"
#include "platform/input/input.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/rect.h"

namespace windup {

void GUIController::ReadMovement() {
  // With the stick in use the keys are not read at all, so Space does not jump here.
  if (isMobile) return character->characterMovement->Move(moveJoystick->MoveInput());
  const Input& input = Current<Input>();
  if (input.WasPressed(Key::Space)) Jump();
  const Vec2 axes = input.MoveAxes();
  // Normalizing keeps diagonals from being faster: axes of (1, 1) become about (0.71, 0.71).
  character->characterMovement->Move(Normalized(Vec3(axes.x, 0, axes.y)));
}

void GUIController::Jump() { character->characterMovement->Jump(); }

void GUIController::ButtonFireDown() { character->characterController->UITouchFireDown(); }

void GUIController::ButtonFireUp() { character->characterController->UITouchFireUp(); }

void GUIController::Reload() {
  if (character->characterController->ammoShowType != 0) character->characterController->Reload();
}

void GUIController::_Roll() {
  if (!ArenaManager::instan->startedGame) return;
  character->characterController->Ultimate();
  ShowAmmoOfWeaponInHand();
}

void GUIController::SwitchToWeapon(std::uint8_t weapon) {
  if (character->death || ArenaManager::instan->endGame) return;
  character->characterController->SwitchWeapon(weapon);
  ShowAmmoOfWeaponInHand();
}

void GUIController::SwitchSecurityCam() {
  if (ArenaManager::instan->endGame) return;
  // Death decides what the button means, and SwitchFSMode tests it again because it is also a
  // handler of its own.
  character->death ? ArenaManager::instan->SwitchCam() : SwitchFSMode();
}

void GUIController::SwitchFSMode() {
  if (character->death) return;
  character->FPSMode ? character->characterController->SwitchTPS() : CancelTPS();
}

void GUIController::CancelTPS() { character->characterController->SwitchFPS(); }

void GUIController::_OpenDancePanel() { dancePanel->SetActive(!dancePanel->IsActive()); }

void GUIController::InstanDanceButton(const std::string& danceName, std::uint8_t idDance, const std::string& avtPath) {
  Object& button = Instantiate(danceButtonPref, *danceButtons);
  button.Get<DanceButton>()->SetButton(danceName, idDance, avtPath);
  // The list grows with its children so that there is room for each button: three of them make it
  // 3 * 115 = 345 units high.
  danceButtons->Get<Rect>()->size.y = static_cast<float>(danceButtons->ChildCount()) * kDanceButtonPitch;
}

void GUIController::WatchAdsDonate() {
  AdsManager::instan->ShowInterAds();
  goHomeButton->SetActive(true);
}

void GUIController::Retry() {
  disConnectPanel->SetActive(false);
  // Offline mode is set first, so that OnSwitchMaster already runs under it.
  Current<Realtime>().SetOffline(true);
  ArenaManager::instan->OnSwitchMaster();
}

}  // namespace windup
