#pragma once

#include "platform/ui/control.h"
#include "platform/world/signal.h"

namespace windup {

// `button.onClick.Connect(&owner, &Owner::Method)`.
class Button : public Control {
 public:
  Signal<> onClick;
  // Clicks as the pointer goes down, as the buttons of a fight must.
  bool clicksOnPress = false;

  void OnPointerDown(const Pointer& pointer) override {
    Control::OnPointerDown(pointer);
    if (clicksOnPress) Tap();
  }
  void OnPointerUp(const Pointer& pointer) override {
    Control::OnPointerUp({.position = pointer.position, .cancelled = pointer.cancelled || clicksOnPress});
  }

 private:
  void OnTap() override { onClick.Emit(); }
};

}  // namespace windup
