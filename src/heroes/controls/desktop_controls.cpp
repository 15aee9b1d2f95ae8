#include "heroes/controls/desktop_controls.h"

#include <algorithm>

#include "core/match/arena_manager.h"
#include "heroes/cameras/camera_overview_rotate.h"
#include "heroes/controls/needs_mouse.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace windup {
namespace {

// A mouse covers more pixels than a thumb does canvas units, and they share one sensitivity setting.
constexpr float kDragPerPixel = 0.5f;

bool LostFocus(const Input& input) {
  return std::ranges::any_of(input.Events(),
                             [](const InputEvent& event) { return std::holds_alternative<FocusLostEvent>(event); });
}

}  // namespace

void DesktopControls::OnUpdate() {
  if (!gUIController->character) return;
  Input& input = Current<Input>();
  const bool wasCaptured = input.cursorCaptured;
  if ((wasCaptured && input.WasPressed(Key::Escape)) || LostFocus(input)) released = true;

  const bool isNeeded = NeedsMouse::Any() || input.typing || ArenaManager::instan->endGame;
  input.cursorCaptured = !released && !isNeeded;
  ShowResumeHint(released && !isNeeded);

  // The click that brings the mouse back is not a shot.
  const bool captured = wasCaptured && input.cursorCaptured;
  if (captured) Look();
  Trigger(captured);
  if (!ArenaManager::instan->endGame) ReadTauntKeys();
}

void DesktopControls::OnDisable() { Current<Input>().cursorCaptured = false; }

void DesktopControls::ShowResumeHint(bool waiting) {
  const Character& hero = *gUIController->character;
  resumeHint->SetActive(waiting && !hero.death && hero.FPSMode);
  resumeHintThirdPerson->SetActive(waiting && !hero.death && !hero.FPSMode);
  resumeHintWhileDead->SetActive(waiting && hero.death);
}

void DesktopControls::Look() {
  const Input& input = Current<Input>();
  const Character& hero = *gUIController->character;
  const Vec2 drag = input.MouseDelta() * kDragPerPixel;
  if (hero.death || hero.characterController->dancing || (!hero.FPSMode && input.IsHeld(Key::MouseRight))) {
    return orbit->Turn(drag.x);
  }
  if (input.WasReleased(Key::MouseRight)) orbit->Reset();
  hero.characterMovement->Look(drag);
}

void DesktopControls::Trigger(bool captured) {
  const Input& input = Current<Input>();
  const bool firstPerson = gUIController->character->FPSMode;
  if (captured && input.WasPressed(Key::MouseLeft)) {
    firing = firstPerson;
    firstPerson ? gUIController->ButtonFireDown() : gUIController->CancelTPS();
  }
  if (firing && !(captured && firstPerson && input.IsHeld(Key::MouseLeft))) {
    firing = false;
    gUIController->ButtonFireUp();
  }
}

void DesktopControls::ReadTauntKeys() {
  const Input& input = Current<Input>();
  if (gUIController->character->characterController->dancing && input.MoveAxes() != Vec2(0)) gUIController->CancelTPS();

  // Not as shortcuts, which a button that is scrolled out of sight would not answer.
  Object& list = *gUIController->danceButtons;
  for (int index = 0; list.IsShown() && index < std::min(list.ChildCount(), CharacterControllerM::kDanceCount);
       ++index) {
    if (input.WasPressed(DigitKey(index + 1))) list.Child(index).Get<Button>()->Tap();
  }
}

}  // namespace windup
