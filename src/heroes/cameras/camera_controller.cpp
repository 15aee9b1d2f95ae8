#include "heroes/cameras/camera_controller.h"

#include "platform/physics/physics.h"

namespace windup {
namespace {

constexpr float kFocusHeight = 2;
constexpr float kPastObstacle = 3;
constexpr float kLeastPastObstacle = 0.4f;
constexpr float kClosestToTarget = 4;

}  // namespace

void CameraController::OnLateUpdate() {
  if (!targetLook) return;
  object->SetPosition(Slerp(object->Position(), targetLook->Position(), speed * Time::Delta()));
  if (!freeCamera) object->SetRotation(targetLook->Rotation());
  KeepTargetInView();
}

void CameraController::KeepTargetInView() {
  const Vec3 rest = cameraChild->Position();
  const Vec3 focus = targetLook->Position() + kUp * kFocusHeight;
  // From the target outward, because the lens may rest inside the obstacle.
  const auto obstacle = Physics::CastLine(focus, rest, layerMask);
  if (!obstacle) return cameraC->SetLocalPosition(Lerp(cameraC->LocalPosition(), kZero, speed * Time::Delta()));

  // Less far where the full step would carry the lens through the hero.
  const float clearance = glm::clamp(obstacle->distance - kClosestToTarget, kLeastPastObstacle, kPastObstacle);
  cameraC->SetLocalPosition(kForward * (Distance(rest, obstacle->point) + clearance));
}

}  // namespace windup
