#pragma once

#include "content/match/match_scene.h"

namespace windup {

// Payload: the cart on its rail, the target and the way that is left.
void AddPayloadMode(const MatchScene& scene);

}  // namespace windup
