#pragma once

#include <array>
#include <map>
#include <string>

namespace windup {

inline constexpr int kItemSlotCount = 6;
inline constexpr int kWeaponCount = 2;

template <class T>
using PerWeapon = std::array<T, kWeaponCount>;

// What each hero wears.
struct HeroEquipments {
  // The item slots, then the two weapons. An empty text is an empty slot.
  using Outfit = std::array<std::string, kItemSlotCount + kWeaponCount>;

  std::map<std::string, Outfit> equipments;  // by hero name
};

}  // namespace windup
