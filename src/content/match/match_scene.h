#pragma once

#include "content/match/match_slots.h"
#include "core/match/arena_manager.h"

namespace windup {

// A match scene while it is being built.
struct MatchScene {
  const MatchSlot& slot;
  ArenaManager& arena;
  Object& markers;  // the map's, as `AddMarkers` arranges them
};

// Registers every match scene, and each map as a scene that they add.
void RegisterMatchScenes();

}  // namespace windup
