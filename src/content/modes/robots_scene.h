#pragma once

#include "content/match/match_scene.h"

namespace windup {

// The co-op mode: the robots' bomb and tank, and the target.
void AddRobotsMode(const MatchScene& scene);

}  // namespace windup
