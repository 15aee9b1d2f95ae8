#pragma once

#include "platform/world/object.h"

namespace windup {

// Turns an arrow of the display toward a place, as the hero would see it on a compass that it holds level. Unturned,
// the arrow points to the right; a place straight ahead turns it up.
void PointArrow(Object& arrow, const Object& hero, Vec3 place);

}  // namespace windup
