#pragma once

#include "content/match/match_scene.h"

namespace windup {

// What the scene's mode adds to a match that is otherwise built: its rule object, objectives and display.
void AddMode(const MatchScene& scene);

}  // namespace windup
