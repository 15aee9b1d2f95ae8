#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace windup {

// The values of `Character::heroID`. They are stored in preferences and sent to other players.
enum HeroId : std::uint8_t { kDovadar, kHeavy, kSniper, kSpy, kPyro, kMedic, kEngineer, kScout, kSoldier };

inline constexpr int kHeroCount = 9;
inline constexpr std::array<const char*, kHeroCount> kHeroNamesById = {
    "Dovadar", "Heavy", "Sniper", "Spy", "Pyro", "Medic", "Engineer", "Scout", "Soldier"};

// In any letter case.
std::optional<HeroId> HeroNamed(std::string_view name);

}  // namespace windup
