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
// Kept between the lens and what stops it, so that the next cast starts in the open.
constexpr float kSkin = 0.05f;
constexpr int kSlides = 1;  // along what the lens meets, on each leg of its way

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
  const Vec3 spot = ClearSpot(focus);
  // In at once before an obstacle, and back out gently once it is gone.
  if (Distance(spot, focus) < Distance(cameraC->Position(), focus)) {
    cameraC->SetPosition(spot);
  } else {
    cameraC->SetLocalPosition(Lerp(cameraC->LocalPosition(), cameraChild->ToLocal(spot), speed * Time::Delta()));
  }
  ShowTarget(Distance(cameraC->Position(), focus) >= kNearestSeen);
}

// Out to the side first and then back, so that a wall beside the target moves the lens in behind it instead of
// onto it; and where a leg meets something, the lens slides along it for the rest of the way. A lens kept from going
// far back comes in toward the middle as well, where the target stays in the picture.
Vec3 CameraController::ClearSpot(Vec3 focus) const {
  const Vec3 rest = cameraChild->Position();
  const Vec3 side = cameraH->Right() * glm::dot(rest - focus, cameraH->Right());
  const Vec3 shoulder = Reach(focus, side, kSlides);
  const Vec3 back = rest - (focus + side);
  const Vec3 spot = Reach(shoulder, back, kSlides);
  const float backShare = std::min(1.f, Distance(shoulder, spot) / glm::length(back));
  return Reach(spot, (focus - shoulder) * (1 - backShare), 0);
}

// Each leg starts in the open, because a cast passes through what it starts inside of.
Vec3 CameraController::Reach(Vec3 from, Vec3 way, int slides) const {
  const float length = glm::length(way);
  const auto obstacle = Physics::CastSphere(from, kLensRadius, way, length, layerMask);
  if (!obstacle) return from + way;
  const float travelled = std::max(0.f, obstacle->distance - kSkin);
  const Vec3 stop = from + way * (travelled / length);
  if (slides == 0) return stop;
  const Vec3 left = way * (1 - travelled / length);
  return Reach(stop, left - obstacle->normal * glm::dot(left, obstacle->normal), slides - 1);
}

void CameraController::ShowTarget(bool shown) {
  Camera* lens = cameraC->Get<Camera>();
  if (!lens) return;
  lens->unseen.clear();
  if (!shown) lens->unseen.emplace_back(&FigureOf(*targetLook));
}

}  // namespace windup
