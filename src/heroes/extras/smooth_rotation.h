#pragma once

namespace windup {

// An angle, in degrees, that follows a target like a critically damped spring.
class SmoothRotation {
 public:
  explicit SmoothRotation(float startAngle) : current(startAngle) {}

  // One frame's step, the short way round.
  float Update(float target, float smoothTime);

  float current;

 private:
  float velocity = 0;
};

}  // namespace windup
