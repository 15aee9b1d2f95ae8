/*
 * Turns a look camera by the mouse each frame, and draws a follow camera toward its target on each
 * physics step.
 */
#include "heroes/extras/simple_cameras.h"

#include "platform/input/input.h"
#include "platform/world/engine.h"

namespace windup {

void CamFPSLook::OnStart() { Current<Input>().cursorCaptured = true; }

void CamFPSLook::OnUpdate() {
  const Vec2 turn = Current<Input>().MouseAxes() * sensitivity * Time::Delta();
  xRotation = glm::clamp(xRotation - turn.y, -90.f, 90.f);
  object->SetLocalRotation(Euler(xRotation, 0, 0));
  player->Rotate(player->Up(), turn.x);
}

void CameraFollow::OnPhysicsStep() {
  constexpr float kSharePerStep = 0.1f;
  const Vec3 goal{target->Position().x, object->Position().y, target->Position().z + ZOffset};
  // A tenth of the remaining gap closes per step: 10 units become 9, then 8.1.
  object->SetPosition(Lerp(object->Position(), goal, kSharePerStep));
}

}  // namespace windup
