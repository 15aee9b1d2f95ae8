/*
 * Swaps the home background and moves the hero to a fixed place when `Setup` is called.
 */
#pragma once

#include "platform/ui/image.h"
#include "platform/world/engine.h"

namespace windup {

// Dresses the home screen for Halloween.
class HalloweenHomeController : public Component {
 public:
  void Setup() {
    bgr->sprite = halloweenBgr;
    // Sets x to 0 and the height to -8, but keeps z so the hero's depth stays.
    heroPos->SetLocalPosition({0, kStandHeight, heroPos->LocalPosition().z});
  }

  Ref<Object> heroPos;
  Ref<Image> bgr;
  Sprite halloweenBgr;

 private:
  static constexpr float kStandHeight = -8;
};

}  // namespace windup
