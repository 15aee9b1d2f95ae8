#pragma once

#include "core/teams.h"
#include "platform/world/layer.h"

namespace windup {

// Whether each team has a living, uncloaked hero whose body reaches into the sphere.
PerTeam<bool> TeamsPresent(Vec3 centre, float radius, LayerMask bodies);

}  // namespace windup
