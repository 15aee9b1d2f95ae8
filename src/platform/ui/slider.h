#pragma once

#include "platform/ui/control.h"
#include "platform/ui/rect.h"
#include "platform/world/signal.h"

namespace windup {

// A value along a horizontal track. One that is switched off (`SetEnabled(false)`) serves as a progress bar.
class Slider : public Control {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Rect> fill;  // its right anchor follows the value
  Ref<Rect> knob;  // both its anchors do; its parent is the track
  Signal<float> onChanged;

  float Value() const { return value; }
  // 0 to 1.
  float Fraction() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }
  // Clamps it, and raises `onChanged` if it changes.
  void SetValue(float newValue);

  void OnCreate() override { SetValue(value); }
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  bool YieldsToScrolling() const override { return false; }

 private:
  float value = 0;
};

}  // namespace windup
