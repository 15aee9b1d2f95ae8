#include "heroes/cameras/camera_controller.h"

#include "heroes/character.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace windup {
namespace {

constexpr float kFocusHeight = 2;
// Takes in the corners of the lens's near plane on the widest screens, so that the picture never cuts into a wall.
constexpr float kLensRadius = 0.6f;
// Nearer to the focus than this, the near plane would cut into the figure followed, which is then left out.
constexpr float kNearestSeen = 2.5f;

// The whole figure that the target belongs to, or the target alone.
Object& FigureOf(Object& target) {
  const Character* figure = target.GetInParents<Character>();
  return figure ? *figure->object : target;
}

}  // namespace

void CameraController::OnLateUpdate() {
  if (!targetLook) return;
  object->SetPosition(Slerp(object->Position(), targetLook->Position(), speed * Time::Delta()));
  if (!freeCamera) object->SetRotation(targetLook->Rotation());
  KeepTargetInView();
}

void CameraController::KeepTargetInView() {
  const Vec3 focus = targetLook->Position() + kUp * kFocusHeight;
  const Vec3 outward = cameraChild->Position() - focus;
  // From the target outward, because the lens may rest inside the obstacle.
  if (const auto obstacle = Physics::CastSphere(focus, kLensRadius, outward, glm::length(outward), layerMask)) {
    cameraC->SetPosition(focus + Normalized(outward) * obstacle->distance);
  } else {
    cameraC->SetLocalPosition(Lerp(cameraC->LocalPosition(), kZero, speed * Time::Delta()));
  }
  ShowTarget(Distance(cameraC->Position(), focus) >= kNearestSeen);
}

void CameraController::ShowTarget(bool shown) {
  Camera* lens = cameraC->Get<Camera>();
  if (!lens) return;
  lens->unseen.clear();
  if (!shown) lens->unseen.emplace_back(&FigureOf(*targetLook));
}

}  // namespace windup
