#pragma once

#include "content/match/match_scene.h"

namespace windup {

// King of the hill: the point and the two timers.
void AddHillMode(const MatchScene& scene);

}  // namespace windup
