#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>

#include "platform/physics/scaled_shape.h"

namespace windup {

class Collider;

// A collider as the physics world holds it. It is up to date once the `ColliderIndex` has been refreshed.
struct Volume {
  explicit Volume(Collider& collider) : collider(collider) {}

  Collider& collider;
  ScaledShape shape;
  Vec3 builtAtScale = kOne;
  btTransform pose = btTransform::getIdentity();  // of the geometry
  btDbvtVolume bounds;
  btDbvtNode* leaf = nullptr;
  bool stale = false;

  // Serial numbers, which give an order that does not depend on addresses.
  std::uint64_t rank = 0;   // drawn when it is first switched on
  std::uint64_t spell = 0;  // drawn whenever it is switched on; 0 while it is off
};

}  // namespace windup
