#pragma once

namespace windup {

inline constexpr int kStartUpScene = 0;
inline constexpr int kHomeScene = 1;
// A match scene's build index is this plus its map slot.
inline constexpr int kFirstMatchScene = 2;
inline constexpr int kMapSlotCount = 9;
// No map slot leads to it.
inline constexpr int kImpostorScene = kFirstMatchScene + kMapSlotCount;
inline constexpr char kMedalScene[] = "MedalScene";

}  // namespace windup
