#pragma once

#include "bake/sound/cue.h"
#include "bake/sound/wave.h"
#include "bake/text/statement.h"
#include "platform/world/random.h"

namespace windup::bake {

// The sound of a `tone` or a `noise` statement, at the cue's pitch but not yet at its gain.
Wave RenderTone(const Statement& tone, const Cue& cue);
Wave RenderNoise(const Statement& noise, const Cue& cue, RandomSource& random);

}  // namespace windup::bake
