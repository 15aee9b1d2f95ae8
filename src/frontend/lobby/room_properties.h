#pragma once

// The keys of the values that the lobby keeps with a room and with its players.
namespace windup::property {

inline constexpr char kGameMode[] = "GameMode";  // the map slot
inline constexpr char kAutoMatching[] = "AutoMatching";
inline constexpr char kRegion[] = "Region";
inline constexpr char kVersion[] = "Ver";

inline constexpr char kReady[] = "IsPlayerReady";
inline constexpr char kTeam[] = "PlayerTeam";
inline constexpr char kHero[] = "PlayerHero";
inline constexpr char kLoadedLevel[] = "PlayerLoadedLevel";

}  // namespace windup::property
