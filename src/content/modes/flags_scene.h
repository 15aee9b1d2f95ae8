#pragma once

#include "content/match/match_scene.h"

namespace windup {

// Capture the flag: the lunch tins, their stands and the score.
void AddFlagsMode(const MatchScene& scene);

}  // namespace windup
