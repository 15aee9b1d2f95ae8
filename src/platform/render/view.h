#pragma once

#include <array>

#include "platform/world/math.h"

namespace windup {

// What an eye sees through a lens.
class View {
 public:
  struct Lens {
    float fieldOfView = 60;  // degrees, from the bottom to the top
    float aspect = 1;        // width over height
    float nearest = 0.3f;
    float farthest = 1500;
  };

  View(Vec3 eye, Quat rotation, Lens lens);
  // Parallel rays through a cube of that half side, as the sun looks.
  static View Parallel(Vec3 center, Quat rotation, float halfSide);

  bool SeesSphere(Vec3 center, float radius) const;
  bool SeesBox(Vec3 min, Vec3 max) const;
  // How far in front of the eye.
  float Depth(Vec3 point) const { return glm::dot(point - eye, forward); }
  // How many units fill the picture's height at that point.
  float HeightAt(Vec3 point) const { return 2 * slope * Distance(point, eye); }

  Vec3 eye;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  float slope;  // the tangent of half the field of view
  float aspect;
  Mat4 toClip;

 private:
  void Project(const Mat4& projection);

  std::array<Vec4, 6> planes;  // facing inward
};

}  // namespace windup
