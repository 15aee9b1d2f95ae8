#pragma once

#include <cstdint>
#include <functional>

namespace windup::server {

// Draws a whole number from 0 to `sides` - 1. The backend's source of chance for rolls, prizes and player ids;
// never for secrets.
using Dice = std::function<int(int sides)>;

// Unpredictable.
Dice SystemDice();
// The same draws from the same seed.
Dice SeededDice(std::uint64_t seed);

}  // namespace windup::server
