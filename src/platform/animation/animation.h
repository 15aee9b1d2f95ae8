#pragma once

#include "platform/animation/animator.h"
#include "platform/world/roster.h"
#include "platform/world/system.h"

namespace windup {

// Runs the live animators in a frame's animation phase.
class Animation : public System {
 public:
  void Animate() override;

  Roster<Animator> animators;
};

}  // namespace windup
