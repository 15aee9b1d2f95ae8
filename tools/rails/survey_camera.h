#pragma once

#include <optional>

#include "platform/render/camera.h"

namespace windup::rails {

// Circles a point of the map: the right mouse button turns it, the wheel zooms, and the movement keys carry it. Its
// object has a `Camera`. Points of the screen are in canvas units, as a pointer's.
class SurveyCamera : public Component {
 public:
  void OnUpdate() override;

  // None for what lies behind it.
  std::optional<Vec2> OnScreen(Vec3 point) const;
  // How a drag between two points of the screen moves a thing at `place`: over level ground, or straight up and down.
  Vec3 Slide(Vec3 place, Vec2 from, Vec2 to) const;
  Vec3 Lift(Vec3 place, Vec2 from, Vec2 to) const;

  Vec3 focus = kZero;
  float yaw = 0;
  float pitch = 58;
  float range = 150;

 private:
  Vec3 AlongPlane(Vec3 place, Vec3 normal, Vec2 from, Vec2 to) const;
};

}  // namespace windup::rails
