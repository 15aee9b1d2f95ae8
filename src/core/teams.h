/*
 * Fixes the team numbers, sizes and colours, with red and blue numbered so that they can index an
 * array.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/world/math.h"

namespace windup {

inline constexpr std::uint8_t kRedTeam = 0;
inline constexpr std::uint8_t kBlueTeam = 1;
// As a player's wish: let the game choose.
inline constexpr std::uint8_t kAnyTeam = 3;

inline constexpr int kTeamCount = 2;
inline constexpr int kTeamSize = 5;

// Index it with 0 or 1 only; `kAnyTeam` is 3 and lies past the end.
template <class T>
using PerTeam = std::array<T, kTeamCount>;

inline constexpr PerTeam<Color> kTeamColors = {Rgb(0xe8433a), Rgb(0x2f80ed)};

// Anything but red, `kAnyTeam` included, gives red.
constexpr std::uint8_t EnemyOf(int team) { return team == kRedTeam ? kBlueTeam : kRedTeam; }

}  // namespace windup
