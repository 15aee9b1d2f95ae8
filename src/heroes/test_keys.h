#pragma once

#include "platform/input/input.h"
#include "platform/world/device.h"

namespace windup {

// Under `--developer`, holding one of these tries a rule out on every hero at once. No control of the game uses them.
inline constexpr Key kKillTestKey = Key::K;     // every hero, building and the tank dies
inline constexpr Key kRagdollTestKey = Key::L;  // every hero goes limp, but the player's own keeps its feet

inline bool IsTestKeyHeld(Key key) { return Current<Device>().developerKeys && Current<Input>().IsHeld(key); }

}  // namespace windup
