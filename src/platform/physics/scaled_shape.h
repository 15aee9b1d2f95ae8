#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "platform/physics/shape.h"

namespace windup {

// A `Shape` at one scale, in Bullet's terms.
struct ScaledShape {
  std::shared_ptr<btCollisionShape> geometry;
  btTransform offset = btTransform::getIdentity();  // from its object
};

ScaledShape BuildScaledShape(const Shape& shape, Vec3 scale);

}  // namespace windup
