#pragma once

#include "platform/world/engine.h"

namespace windup {

// A bullet from the stand: it flies straight on and touches nothing.
class ShownBullet : public Component {
 public:
  void OnUpdate() override { object->Translate(object->Forward() * speed * Time::Delta()); }

  float speed = 0;  // units per second
};

}  // namespace windup
