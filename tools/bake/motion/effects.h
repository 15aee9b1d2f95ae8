#pragma once

#include <functional>

#include "bake/text/statement.h"

namespace windup::bake {

struct ClipTiming {
  float seconds = 1;
  float beat = 1;  // seconds per unit of the times in its source
  bool loops = false;
};

// An effect's strength, -1 to 1, at a time in seconds.
using Effect = std::function<float(float time)>;

// wave period= phase= shape=sine|hop|lift|tick from= to=
Effect ReadWave(const Statement& wave, const ClipTiming& timing, float extraPhase);
// kick start= rise= length= swings=
Effect ReadKick(const Statement& kick, const ClipTiming& timing);

}  // namespace windup::bake
