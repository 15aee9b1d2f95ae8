#pragma once

#include "content/match/match_slots.h"
#include "core/match/arena_manager.h"

namespace windup {

// A match scene while it is being built.
struct MatchScene {
  const MatchSlot& slot;
  ArenaManager& arena;
  Object& markers;  // the map's, as `AddMarkers` arranges them
  // A canvas over the display and under its board and dialogs, for what a mode, a class or the chat adds. Free for
  // that are the middle of the top side below 84 units, both its corners below 100, and the left side above the stick.
  // It fades out when the result is shown.
  Object& overlay;
};

// Fills a doorway marker with a leaf in a team's colour, which opens on the trigger "Open" or "Start".
Animator& AddDoor(Object& doorway, int team);

// Registers every match scene, and each map as a scene that they add.
void RegisterMatchScenes();

}  // namespace windup
