/*
 * Turns a pointer's place along the track into a value, from the press on, and keeps the anchors
 * of fill and knob in step.
 */
#include "platform/ui/slider.h"

#include <cmath>

namespace windup {

void Slider::SetValue(float newValue) {
  if (std::isnan(newValue)) return;
  newValue = glm::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  const bool changed = std::exchange(value, newValue) != newValue;
  // Done for an unchanged value too, so that the call from `OnCreate` sets the anchors.
  if (fill) fill->anchorMax.x = Fraction();
  if (knob) knob->anchorMin.x = knob->anchorMax.x = Fraction();
  if (changed) onChanged.Emit(value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  OnPointerDrag(pointer);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
  const Placement track = PlacementOf(knob ? *knob->object->Parent() : *object);
  SetValue(Lerp(minValue, maxValue, track.ToOwn(pointer.position).x / track.size.x));
}

}  // namespace windup
