#pragma once

#include <memory>

#include "platform/assets/picture.h"
#include "platform/world/math.h"

namespace windup {

// The pale shapes of particles, lines and round shadows. They share one picture, and so one draw call.
enum class SpriteShape { Dot, Puff, Star, Sparkle, Ring, Chip, Cross, Burst, Flame, Shadow, Band, Count };

const std::shared_ptr<const Picture>& SpriteSheet();
// Where a point of a shape, (0, 0) at its top left to (1, 1), lies on the sheet.
Vec2 SpriteUv(SpriteShape shape, Vec2 point);

}  // namespace windup
