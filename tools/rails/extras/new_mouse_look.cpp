/*
 * Adds up mouse movement into an angle per axis, and turns the object by the average of the latest
 * angles. Each frame starts from the rotation found in OnStart, so turns do not pile up.
 */
#include "rails/extras/new_mouse_look.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/world/runtime.h"

namespace windup::rails {

float NewMouseLook::Axis::Turn(float movement, int frameCounter) {
  angle += movement * sensitivity;
  recent.push_back(angle);
  // A `frameCounter` of 20 keeps 19 angles. The 2 keeps at least one, so the average never divides
  // by zero.
  if (std::ssize(recent) >= std::max(frameCounter, 2)) recent.pop_front();
  const float average = std::accumulate(recent.begin(), recent.end(), 0.f) / recent.size();
  return std::clamp(std::fmod(average, 360.f), minimum, maximum);
}

void NewMouseLook::OnStart() {
  if (auto* body = object->Get<RigidBody>()) body->angularDamping = 1;  // it keeps no spin
  originalRotation = object->LocalRotation();
}

void NewMouseLook::OnUpdate() {
  const Vec2 mouse = Current<Input>().MouseAxes();
  Quat rotation = originalRotation;
  if (axes != Axes::MouseY) rotation *= AngleAxis(x.Turn(mouse.x, frameCounter), kUp);
  if (axes != Axes::MouseX) rotation *= AngleAxis(y.Turn(mouse.y, frameCounter), -kRight);
  object->SetLocalRotation(rotation);
}

}  // namespace windup::rails
