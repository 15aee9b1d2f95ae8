#include "heroes/controls/fire_button_controller.h"

#include "heroes/controls/roate_character_drag.h"
#include "heroes/hud/gui_controller.h"
#include "platform/ui/rect.h"

namespace windup {

void FireButtonController::OnStart() { defaultPos = object->Get<Rect>()->position; }

void FireButtonController::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  gUIController->ButtonFireDown();
}

void FireButtonController::OnPointerDrag(const Pointer& pointer) {
  object->Get<Rect>()->SetScreenPosition(pointer.position);
  gUIController->roateCharacter->Aim(pointer);
}

void FireButtonController::OnPointerUp(const Pointer& pointer) {
  Control::OnPointerUp(pointer);
  gUIController->ButtonFireUp();
  object->Get<Rect>()->position = defaultPos;
}

}  // namespace windup
