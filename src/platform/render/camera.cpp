/*
 * Converts between world points and picture points through a View built afresh from the object's
 * pose at each call, and picks the camera that fills the screen.
 */
#include "platform/render/camera.h"

#include "platform/render/shown.h"

namespace windup {
namespace {

constexpr float kFirstPersonNearest = 0.05f;
constexpr float kFirstPersonFarthest = 40;

}  // namespace

Camera* Camera::Main() {
  Camera* highest = nullptr;
  ForEachLive<Camera>([&](Camera& camera) {
    // On equal order, the one met last wins.
    if (!camera.subject && (!highest || camera.order >= highest->order)) highest = &camera;
  });
  return highest;
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point, float aspect) const {
  const Vec4 clip = WorldView(aspect).toClip * Vec4(point, 1);
  // The division below needs a positive w, which points behind the eye lack.
  if (clip.w <= 0) return std::nullopt;
  // Clip y points up, picture y down: clip (1, 1) with w 2 gives (0.75, 0.25).
  return Vec2(clip.x, -clip.y) / clip.w * 0.5f + 0.5f;
}

Camera::Ray Camera::ScreenRay(Vec2 point, float aspect) const {
  const View view = WorldView(aspect);
  const Vec2 offset = (point * 2.f - 1.f) * view.slope;
  return {view.eye, glm::normalize(view.forward + view.right * offset.x * aspect - view.up * offset.y)};
}

View Camera::WorldView(float aspect) const {
  return {object->Position(), object->Rotation(), {fieldOfView, aspect, nearest, farthest}};
}

View Camera::FirstPersonView(float aspect) const {
  return {object->Position(),
          object->Rotation(),
          {firstPersonFieldOfView, aspect, kFirstPersonNearest, kFirstPersonFarthest}};
}

}  // namespace windup
