/*
 * Turns a thumb's press, drag and release into a direction of length up to 1, which is sent with
 * the signals and can be read at any moment. The knob's position is the only record of that
 * direction. A drag writes it and the physics step shrinks it after release, so the reading fades
 * out rather than stopping at once.
 */
#include "heroes/controls/touch_joystick.h"

#include <limits>

#include "platform/ui/control_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace windup {
namespace {

constexpr float kFarOut = 60;  // canvas units

}  // namespace

void TouchJoystick::OnStart() {
  canvasGroup = object->Get<ControlGroup>();
  base = object->Get<Rect>();
  base->MovePivot(Anchor::kCentre);
  defaulPos = base->position;
}

// A knob left off centre would walk the hero until the stick came back.
void TouchJoystick::OnDisable() {
  if (stick) stick->position = Vec2(0);
}

// With a radius of 65, a knob at (13, 0) gives (0.2, 0) and one at (130, 0) gives (1, 0). A radius
// above zero also keeps a centred knob from dividing by zero.
Vec2 TouchJoystick::Coordinates() const { return stick->position / std::max(glm::length(stick->position), dragRadius); }

Vec3 TouchJoystick::MoveInput() const { return {Coordinates().x, 0, Coordinates().y}; }

void TouchJoystick::Rotate(Object& turned, float speed) const {
  // A centred stick has no direction to look in, so the object keeps its facing.
  if (Coordinates() == Vec2(0)) return;
  turned.SetRotation(Slerp(turned.Rotation(), LookRotation(MoveInput()), speed * Time::Delta()));
}

void TouchJoystick::OnPointerDown(const Pointer& pointer) {
  if (!isRota) base->SetScreenPosition(pointer.position);
  // Otherwise the glide would pull the knob back under the thumb.
  _returnHandle = false;
  pressed = true;
  OnStartJoystickMovement.Emit(*this, Coordinates());
}

void TouchJoystick::OnPointerDrag(const Pointer& pointer) {
  stick->SetScreenPosition(pointer.position);
  // Pulls a knob beyond `dragRadius` back to the rim; inside it, the position stays the same.
  stick->position = Coordinates() * dragRadius;
  OnJoystickMovement.Emit(*this, Coordinates());
}

void TouchJoystick::OnPointerUp(const Pointer&) {
  _returnHandle = true;
  pressed = false;
  OnEndJoystickMovement.Emit(*this);
  if (!isRota) base->position = defaulPos;
}

void TouchJoystick::OnPhysicsStep() {
  if (_returnHandle) GlideBack();
  if (isEnabled && isRota) imgBgr->color = glm::length(stick->position) > kFarOut ? dragColor : idleColor;
  canvasGroup->opacity = !isEnabled ? 0 : pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha;
  canvasGroup->blocksPointers = canvasGroup->interactable = isEnabled;
}

void TouchJoystick::GlideBack() {
  // Takes off a share of what is left: at a rate of 15, a step of 0.02 s removes 30%.
  stick->position -= stick->position * returnRate * Time::Delta();
  if (glm::length(stick->position) > std::numeric_limits<float>::epsilon()) return;
  stick->position = Vec2(0);
  _returnHandle = false;
}

}  // namespace windup
