/*
 * Switches the scoped view on and off, keeping the player's wish in `scoping` apart from what is
 * on the screen, which the forced calls change alone.
 */
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "platform/render/camera.h"

namespace windup {
namespace {

constexpr float kScopedFieldOfView = 12;  // degrees
// At the default speed of 0.25 the scoped hero turns at 0.25 * 0.25 = 0.0625.
constexpr float kScopedTurnShare = 0.25f;

}  // namespace

bool GUIController::CanScope() const {
  return character && character->heroID == kSniper && !character->death && character->FPSMode;
}

void GUIController::Scope() {
  if (!CanScope() || character->characterController->currentWeapon != 0) return;
  scoping = !sniperScope->IsActive();
  SetScopeView(scoping);
}

void GUIController::ForceScope() {
  if (CanScope()) SetScopeView(true);
}

void GUIController::ForceEndScope() { SetScopeView(false); }

void GUIController::LowerScope() {
  if (std::exchange(scoping, false)) ForceEndScope();
}

// A sensitivity of 0 would leave the hero unable to turn, so it turns at the default speed.
void GUIController::ApplyTurnSpeed() {
  const float speed = rotateSpeed != 0 ? rotateSpeed : kDefaultRotateSpeed;
  character->characterMovement->rotationSpeed = speed * (sniperScope->IsActive() ? kScopedTurnShare : 1);
}

void GUIController::SetScopeView(bool on) {
  sniperScope->SetActive(on);
  FPSCam->fieldOfView = on ? kScopedFieldOfView : fieldOfView;
  // This reads whether the scope is active, so it must follow the SetActive above.
  ApplyTurnSpeed();
  character->characterMovement->FPSMoment->object->SetActive(!on);
}

}  // namespace windup
