#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/world/engine.h"

namespace windup {

// A team's base, shut until the battle starts.
class HomeConrtoller : public Component {
 public:
  void Open() {
    for (const Ref<Animator>& door : animator) door->SetTrigger("Open");
    SetActive(music, false);
  }

  std::vector<Ref<Animator>> animator;  // the doors
  Ref<Object> music;                    // optional
};

}  // namespace windup
