#pragma once

#include <array>

#include "content/ui/node.h"
#include "core/match/arena_mode.h"
#include "frontend/lobby/slot_preview.h"

namespace windup {

struct ModeLook {
  ArenaMode mode;
  const char* name;
  const char* icon;
  const char* goal;
};

// The modes that a map slot can play, in the order of the chooser's tabs.
inline constexpr std::array<ModeLook, 5> kModeLooks = {{
    {ArenaMode::ScoreMatch, "Competitive", "trophy", "Outscore the other team before the clock runs out."},
    {ArenaMode::CaptureTheFlag, "Capture the Flag", "lunch_tin", "Steal their lunch tin and carry it home to yours."},
    {ArenaMode::KingOfTheHill, "King of the Hill", "hill", "Take the point and hold it until your clock is done."},
    {ArenaMode::Payload, "Payload", "wagon", "Blue pushes the wagon to the end. Red must stop it."},
    {ArenaMode::Robots, "Tin Invasion", "robot", "Together, keep the robots away from the fuse box."},
}};

// By map slot.
inline constexpr std::array<const char*, kMapSlotCount> kMapTitles = {"Block Town",     "Bookshelves", "Workbench",
                                                                      "Branch Line",    "Sandcastles", "Sandcastles",
                                                                      "Birthday Table", "Dollhouse",   "Dollhouse"};

// The map's picture in a frame, with the mode's icon on a corner. Its `SlotPreview` starts at the given slot.
ui::Node AddSlotPreview(ui::Node parent, float width, int slot = 0);

}  // namespace windup
