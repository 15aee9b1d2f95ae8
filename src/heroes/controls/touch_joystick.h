#pragma once

#include "platform/ui/pointer_target.h"
#include "platform/world/engine.h"

namespace windup {

class ControlGroup;
class Image;
class Rect;

// A joystick's opacity.
struct AlphaControll {
  float idleAlpha = 0.5f;
  float pressedAlpha = 1;
};

// An on-screen stick whose base jumps under the thumb. Its object needs a `Rect`, which is the area that takes the
// thumb, and a `ControlGroup`.
class TouchJoystick : public PointerTarget {
 public:
  void OnStart() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  // Of length up to 1.
  Vec2 Coordinates() const;
  // The same on the ground: x sideways, z forward.
  Vec3 MoveInput() const;
  // One frame of turning an object to face the way that the stick points.
  void Rotate(Object& turned, float speed) const;
  bool IsPressed() const { return pressed; }
  // False fades it out and lets pointers through.
  void Enable(bool enable) { isEnabled = enable; }

  Signal<TouchJoystick&, Vec2> OnStartJoystickMovement;
  Signal<TouchJoystick&, Vec2> OnJoystickMovement;
  Signal<TouchJoystick&> OnEndJoystickMovement;

  Ref<Rect> stick;        // the knob, anchored at the centre
  float returnRate = 15;  // of a released knob, per second
  float dragRadius = 65;  // canvas units
  AlphaControll colorAlpha;
  Vec2 defaulPos{0};  // the anchored position at which the base rests

  // A rotation stick stays where it is, and tints its ring when it is pulled far out.
  bool isRota = false;
  Ref<Image> imgBgr;
  Color idleColor = kWhite;
  Color dragColor = kWhite;

 private:
  void GlideBack();

  Ref<Rect> base;
  Ref<ControlGroup> canvasGroup;
  bool _returnHandle = true;
  bool pressed = false;
  bool isEnabled = true;
};

}  // namespace windup
