#pragma once

#include "platform/animation/animator.h"
#include "platform/world/object.h"

namespace windup {

// Draws the left hand toward a target.
class IK : public Component {
 public:
  void OnStart() override;

  Ref<Animator> animator;
  Ref<Object> left_Hand_IKtarget;
  float IKWeight = 0;  // 0 to 1
};

// Puts one hand of the figure that its object animates on a handle, and turns the head to a point.
class IKControl : public Component {
 public:
  void OnStart() override;

  bool ikActive = false;
  Ref<Object> handObj;
  Ref<Object> lookObj;

 protected:
  explicit IKControl(IkGoals::Hand IkGoals::*hand) : hand(hand) {}

 private:
  void SetGoals(IkGoals& goals) const;

  IkGoals::Hand IkGoals::*hand;
};

class IKControlLeft : public IKControl {
 public:
  IKControlLeft() : IKControl(&IkGoals::leftHand) {}
};

class IKControlRight : public IKControl {
 public:
  IKControlRight() : IKControl(&IkGoals::rightHand) {}
};

}  // namespace windup
