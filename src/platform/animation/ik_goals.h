#pragma once

#include "platform/world/math.h"

namespace windup {

// Where a figure's hands and head should be, in world space. A weight of 0 leaves the animated pose, 1 replaces it.
struct IkGoals {
  struct Hand {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    float positionWeight = 0;
    float rotationWeight = 0;

    bool HasWeight() const { return positionWeight > 0 || rotationWeight > 0; }
  };

  Hand leftHand;
  Hand rightHand;
  Vec3 lookAt = kZero;
  float lookWeight = 0;

  bool HasWeight() const { return leftHand.HasWeight() || rightHand.HasWeight() || lookWeight > 0; }
};

}  // namespace windup
