/*
 * Turning a toggle on turns off the others of its group, whose listeners hear of it before its own
 * do.
 */
#include "platform/ui/toggle.h"

namespace windup {

void Toggle::SetOn(bool value) {
  const bool changed = std::exchange(on, value) != value;
  Show();
  if (!changed) return;
  if (on && group) {
    for (Toggle* other : group->object->GetAllInChildren<Toggle>()) {
      if (other != this && other->group == group) other->SetOn(false);
    }
  }
  onChanged.Emit(on);
}

void Toggle::Show() {
  SetActive(whenOn, on);
  SetActive(whenOff, !on);
}

}  // namespace windup
