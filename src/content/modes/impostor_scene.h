#pragma once

#include "content/match/match_scene.h"

namespace windup {

// The impostor scene: its minimap.
void AddImpostorMode(const MatchScene& scene);

}  // namespace windup
