#pragma once

#include "platform/world/math.h"

namespace windup {

class Character;

// Where a hero of that team comes to life: at `wanted`, unless another living hero stands there, and then at the
// nearest free one of the team's spawn points, the players' and the bots' alike. If all are taken, at `wanted`.
Vec3 FreeSpawnPlace(int team, Vec3 wanted, const Character* arriving = nullptr);

}  // namespace windup
