#pragma once

#include <array>

#include "core/match/arena_mode.h"
#include "core/scene_ids.h"

namespace windup {

struct MatchSlot {
  const char* map;  // its bundle, and the name of its scene
  ArenaMode mode;
};

// By map slot; the one after the last slot is the impostor scene.
inline constexpr std::array<MatchSlot, kMapSlotCount + 1> kMatchSlots = {{
    {"map_block_town", ArenaMode::ScoreMatch},
    {"map_bookshelves", ArenaMode::CaptureTheFlag},
    {"map_workbench", ArenaMode::Robots},
    {"map_branch_line", ArenaMode::Payload},
    {"map_sandcastles", ArenaMode::CaptureTheFlag},
    {"map_sandcastles", ArenaMode::ScoreMatch},
    {"map_birthday_table", ArenaMode::KingOfTheHill},
    {"map_dollhouse", ArenaMode::ScoreMatch},
    {"map_dollhouse", ArenaMode::KingOfTheHill},
    {"map_dollhouse", ArenaMode::Impostor},
}};

}  // namespace windup
