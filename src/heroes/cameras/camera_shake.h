#pragma once

#include "platform/animation/animator.h"

namespace windup {

// Shakes a camera by an animation.
class CameraShake : public Component {
 public:
  void ShakeCamera() { CamerShakeAnimator->SetTrigger("CameraShakeTrigger"); }

  Ref<Animator> CamerShakeAnimator;
};

}  // namespace windup
