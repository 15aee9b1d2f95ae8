#pragma once

#include "platform/animation/ik_goals.h"
#include "platform/world/object.h"

namespace windup {

// Where the middle joint of a limb must be for its end to come as near to the goal as it can. The joint sticks out
// towards `bend`.
Vec3 MiddleJoint(Vec3 start, Vec3 goal, float upperLength, float lowerLength, Vec3 bend);

// Bends the arms of a figure (the two parents of `hand_l` and `hand_r`) and turns its `head`.
class IkRig {
 public:
  explicit IkRig(Object& figure);

  void Solve(const IkGoals& goals) const;

 private:
  Ref<Object> leftHand;
  Ref<Object> rightHand;
  Ref<Object> head;
};

}  // namespace windup
