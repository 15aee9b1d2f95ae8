/*
 * Names the states of a flag, in the order of the sprites in `statesSprite`.
 */
#pragma once

namespace windup {

enum class FlagState { AtHome, Carried, Dropped };
// Sizes that array, so it must match the number of states.
inline constexpr int kFlagStateCount = 3;

}  // namespace windup
