#pragma once

#include "platform/world/engine.h"

namespace windup {

class Animator;
class AudioSource;

// Turns the cart's wheels and lets it rattle as fast as it is seen to move, whichever client moves it.
class CartMotion : public Component {
 public:
  void OnStart() override { lastPosition = object->Position(); }
  void OnLateUpdate() override;

  Ref<Animator> wheels;  // its clip rolls one unit a second
  Ref<AudioSource> rattle;

 private:
  Vec3 lastPosition = kZero;
  float speed = 0;  // units per second, smoothed
};

}  // namespace windup
