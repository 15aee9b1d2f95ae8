#pragma once

#include <vector>

#include "bake/sound/cue.h"
#include "bake/text/statement.h"

namespace windup::bake {

// One cue for each note of a `notes` statement that is played at `from`.
std::vector<Cue> ReadNotes(const Statement& notes, const Cue& from);

}  // namespace windup::bake
