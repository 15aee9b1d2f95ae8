#pragma once

#include "content/match/match_scene.h"

namespace windup {

// The canvas for `MatchScene::overlay`.
Object& NewMatchOverlay();
// The local player's screen and controls in a match, wired to the scene's controller and cameras.
void AddMatchDisplay(const MatchScene& scene);

}  // namespace windup
