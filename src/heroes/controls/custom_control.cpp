#include "heroes/controls/custom_control.h"

#include "heroes/controls/fire_button_controller.h"
#include "heroes/controls/touch_joystick.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect.h"
#include "platform/ui/screen.h"

namespace windup {
namespace {

constexpr float kLeastFromEdge = 64;  // canvas units

}  // namespace

void CustomControl::OnCreate() {
  thisRect = object->Parent()->Get<Rect>();
  Preferences& preferences = Current<Preferences>();
  if (preferences.Has("SETBUTTON" + id)) return;
  StorePlace();
  preferences.SetInt("SETBUTTON" + id, 1);
}

void CustomControl::OnStart() {
  if (!custom) Cancel();
}

void CustomControl::Custom() {
  if (TouchJoystick* joystick = thisRect->object->Get<TouchJoystick>()) joystick->SetEnabled(false);
  custom = true;
  object->SetActive(true);
}

void CustomControl::OnPointerDown(const Pointer& pointer) { ofset = thisRect->ScreenPosition() - pointer.position; }

void CustomControl::OnPointerDrag(const Pointer& pointer) {
  if (custom) MoveOnScreen(pointer.position + ofset);
}

void CustomControl::Save() {
  StorePlace();
  FinishEditing();
}

void CustomControl::Cancel() {
  const Preferences& preferences = Current<Preferences>();
  thisRect->position = {preferences.GetFloat(id + "x", thisRect->position.x),
                        preferences.GetFloat(id + "y", thisRect->position.y)};
  // The place may have been chosen on a screen of another shape.
  MoveOnScreen(thisRect->ScreenPosition());
  FinishEditing();
}

void CustomControl::StorePlace() const {
  Current<Preferences>().SetFloat(id + "x", thisRect->position.x);
  Current<Preferences>().SetFloat(id + "y", thisRect->position.y);
}

void CustomControl::MoveOnScreen(Vec2 point) {
  thisRect->SetScreenPosition(glm::clamp(point, Vec2(kLeastFromEdge), Current<Screen>().Size() - kLeastFromEdge));
}

void CustomControl::FinishEditing() {
  custom = false;
  object->SetActive(false);
  if (TouchJoystick* joystick = thisRect->object->Get<TouchJoystick>()) {
    joystick->SetEnabled(true);
    joystick->defaulPos = thisRect->position;
  }
  if (FireButtonController* fire = thisRect->object->Get<FireButtonController>()) fire->defaultPos = thisRect->position;
}

}  // namespace windup
