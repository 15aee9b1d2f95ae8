#pragma once

#include "platform/ui/control.h"
#include "platform/world/signal.h"

namespace windup {

// Of the toggles below its object that name it as their group, one at most is on, and a tap cannot turn that one off.
class ToggleGroup : public Component {};

class Toggle : public Control {
 public:
  Ref<Object> whenOn;   // shown while it is on
  Ref<Object> whenOff;  // shown while it is off
  Ref<ToggleGroup> group;
  Signal<bool> onChanged;

  bool IsOn() const { return on; }
  // Raises `onChanged` if it changes.
  void SetOn(bool value);

  void OnCreate() override { Show(); }

 private:
  void OnTap() override { SetOn(group || !on); }
  void Show();

  bool on = false;
};

}  // namespace windup
