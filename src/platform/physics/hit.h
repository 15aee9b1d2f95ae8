#pragma once

#include "platform/world/math.h"

namespace windup {

class Collider;
class Object;

// What a cast has met.
struct Hit {
  Collider* collider;
  Object* object;  // the collider's
  Vec3 point;
  Vec3 normal;     // of the collider's surface
  float distance;  // travelled
};

}  // namespace windup
