#pragma once

#include "bake/job.h"

namespace windup::bake {

// Synthesises each `sound` statement of a .sound source into NAME.ogg; docs/content.md describes the language.
// It refuses a sound that is silent, or that would clip at the loudness that it asks for.
void BakeSounds(Job& job);

}  // namespace windup::bake
