#pragma once

#include <vector>

#include "core/teams.h"
#include "platform/world/layer.h"
#include "platform/world/ref.h"

namespace windup {

class Character;

// Each team's living, uncloaked heroes whose bodies reach into the sphere.
PerTeam<std::vector<Ref<Character>>> HeroesPresent(Vec3 centre, float radius, LayerMask bodies);
// Whether each team has any.
PerTeam<bool> TeamsPresent(Vec3 centre, float radius, LayerMask bodies);

}  // namespace windup
