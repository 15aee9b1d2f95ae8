#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>

#include "platform/physics/collider.h"

namespace windup {

// What an object of Bullet's world stands for; its user pointer leads here.
struct Participant {
  static const Participant& Of(const btCollisionObject* object) {
    return *static_cast<const Participant*>(object->getUserPointer());
  }

  Ref<Collider> collider;  // a body's first solid speaks for it
  std::uint64_t spell = 0;
  const Participant* assembly = this;  // the top of its chain of joints
};

}  // namespace windup
