#pragma once

#include <cstdint>
#include <vector>

#include "platform/world/random.h"

namespace windup {

// Turns every player's wish, in the order of their actor numbers, into a team of at most five. Those who named a team
// come first; the others toss a coin. Clients that give it the same wishes and seed agree without a word.
std::vector<std::uint8_t> ShareOutTeams(const std::vector<int>& wishes, RandomSource coin);

}  // namespace windup
