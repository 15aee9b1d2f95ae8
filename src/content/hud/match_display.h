#pragma once

#include "content/match/match_scene.h"

namespace windup {

// The local player's screen in a match, wired to the scene's controller.
void AddMatchDisplay(const MatchScene& scene);

}  // namespace windup
