/*
 * Moves the camera round its focus and translates between the screen and the world for the knobs.
 * Slide and Lift share AlongPlane, which casts a ray through each end of a drag onto a plane
 * through the dragged thing and returns the difference, so the thing keeps up with the pointer at
 * any zoom.
 */
#include "rails/survey_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/ui/screen.h"
#include "platform/world/engine.h"

namespace windup::rails {
namespace {

constexpr float kDegreesPerPixel = 0.25f;
constexpr float kLowestPitch = 5, kHighestPitch = 85;
constexpr float kNearestRange = 12, kFarthestRange = 220;
constexpr float kZoomPerStep = 0.88f;
constexpr float kRangesPerSecond = 0.8f;
constexpr float kLongestRay = 600;  // a drag towards the horizon throws nothing out of the room

}  // namespace

void SurveyCamera::OnUpdate() {
  const Input& input = Current<Input>();
  if (input.IsHeld(Key::MouseRight)) {
    yaw += input.MouseDelta().x * kDegreesPerPixel;
    // At 0 the ground would be seen edge-on, and at 90 the plane that Lift uses would lie level,
    // so one of the two drags would fail.
    pitch = std::clamp(pitch - input.MouseDelta().y * kDegreesPerPixel, kLowestPitch, kHighestPitch);
  }
  // Steps multiply, so they feel alike near and far: two steps take a range of 150 to about 116.
  range = std::clamp(range * std::pow(kZoomPerStep, input.WheelSteps()), kNearestRange, kFarthestRange);
  const Vec2 axes = input.MoveAxes();
  // The speed grows with the range, 120 units a second at a range of 150. Only the yaw turns the
  // movement, which keeps the focus at its height.
  focus += Euler(0, yaw, 0) * Vec3(axes.x, 0, axes.y) * range * kRangesPerSecond * Time::Delta();

  const Quat rotation = Euler(pitch, yaw, 0);
  object->SetPose(focus - rotation * kForward * range, rotation);
}

std::optional<Vec2> SurveyCamera::OnScreen(Vec3 point) const {
  const Vec2 size = Current<Screen>().Size();
  const auto seen = object->Get<Camera>()->WorldToScreen(point, size.x / size.y);
  if (!seen) return std::nullopt;
  return Vec2(seen->x, 1 - seen->y) * size;
}

Vec3 SurveyCamera::Slide(Vec3 place, Vec2 from, Vec2 to) const { return Flattened(AlongPlane(place, kUp, from, to)); }

Vec3 SurveyCamera::Lift(Vec3 place, Vec2 from, Vec2 to) const {
  // The plane faces the camera, and only the height of the movement across it is kept.
  return kUp * AlongPlane(place, object->Forward(), from, to).y;
}

Vec3 SurveyCamera::AlongPlane(Vec3 place, Vec3 normal, Vec2 from, Vec2 to) const {
  const Vec2 size = Current<Screen>().Size();
  const auto hit = [&](Vec2 point) -> std::optional<Vec3> {
    const Camera::Ray ray = object->Get<Camera>()->ScreenRay({point.x / size.x, 1 - point.y / size.y}, size.x / size.y);
    const float length = glm::dot(place - ray.origin, normal) / glm::dot(ray.direction, normal);
    // Written as a negation so that NaN, from a ray that lies in the plane, is refused along with
    // hits behind the camera.
    if (!(length > 0 && length < kLongestRay)) return std::nullopt;
    return ray.origin + ray.direction * length;
  };
  const auto start = hit(from), end = hit(to);
  // If either ray misses, this step of the drag moves nothing.
  return start && end ? *end - *start : kZero;
}

}  // namespace windup::rails
