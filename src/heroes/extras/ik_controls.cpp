/*
 * Hooks into the animator's IK pass to overwrite hand and head goals with the positions of scene
 * objects.
 */
#include "heroes/extras/ik_controls.h"

namespace windup {

void IK::OnStart() {
  animator->onIkPass.Connect(this, [this](IkGoals& goals) {
    if (!IsLive() || !left_Hand_IKtarget) return;
    goals.leftHand.position = left_Hand_IKtarget->Position();
    goals.leftHand.positionWeight = IKWeight;
  });
}

void IKControl::OnStart() {
  if (Animator* animator = object->Get<Animator>()) {
    animator->onIkPass.Connect(this, [this](IkGoals& goals) { SetGoals(goals); });
  }
}

void IKControl::SetGoals(IkGoals& goals) const {
  if (!IsLive()) return;
  if (!ikActive) {
    // Zero weights hand the limb and head back to the animation; merely returning would leave the
    // goals as they came in.
    goals.*hand = {};
    goals.lookWeight = 0;
    return;
  }
  // Head and hand are independent: a missing object leaves its goal untouched.
  if (lookObj) {
    goals.lookAt = lookObj->Position();
    goals.lookWeight = 1;
  }
  if (handObj) goals.*hand = {handObj->Position(), handObj->Rotation(), 1, 1};
}

}  // namespace windup
