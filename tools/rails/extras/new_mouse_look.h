#pragma once

#include <deque>

#include "platform/world/object.h"

namespace windup::rails {

// Turns its object with the mouse, smoothed over the last frames.
class NewMouseLook : public Component {
 public:
  enum class Axes { MouseXAndY, MouseX, MouseY };

  struct Axis {
    // The smoothed angle after this frame's movement.
    float Turn(float movement, int frameCounter);

    float minimum, maximum;  // degrees
    float sensitivity = 15;
    float angle = 0;
    std::deque<float> recent;
  };

  void OnStart() override;
  void OnUpdate() override;

  Axes axes = Axes::MouseXAndY;
  Axis x{-360, 360};
  Axis y{-60, 60};
  int frameCounter = 20;  // one more than the frames that are averaged

 private:
  Quat originalRotation = kNoRotation;
};

}  // namespace windup::rails
