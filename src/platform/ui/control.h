#pragma once

#include "platform/audio/sound.h"
#include "platform/input/input_event.h"
#include "platform/ui/pointer_target.h"

namespace windup {

// What buttons, toggles, sliders, drop-downs and fields share: they sink while held, and darken while not interactable.
class Control : public PointerTarget {
 public:
  bool interactable = true;
  Key shortcut = Key::None;  // taps it, unless it is covered
  Sound clickSound;
  float pressedScale = 0.94f;

  bool IsHeld() const { return held; }
  // Does what a tap does, if it is usable.
  void Tap();

  bool IsUsable() const override { return interactable && PointerTarget::IsUsable(); }
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void Restyle(Look& look) const override;

 protected:
  // A pointer went down on it and lifted on it.
  virtual void OnTap() {}

 private:
  bool held = false;
  float releaseTime = -1;  // real seconds
};

}  // namespace windup
