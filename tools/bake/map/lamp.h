#pragma once

#include "platform/world/math.h"

namespace windup::bake {

// A soft light for a place that the sun does not reach.
struct Lamp {
  Vec3 position;
  Vec3 color;
  float reach;  // units at which it has faded out
};

}  // namespace windup::bake
