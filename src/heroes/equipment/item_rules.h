#pragma once

#include <optional>
#include <string_view>

#include "protocol/backend/records.h"

namespace windup {

inline constexpr int kHatSlot = 0;
inline constexpr int kMiscSlot = 1;
inline constexpr int kFaceSlot = 2;
inline constexpr int kBackSlot = 3;

// Where in an outfit an item of this class goes: 0 to 5 for the item slots, 6 and 7 for the weapons. Nothing for a
// taunt, a medal and a class that means nothing.
std::optional<int> OutfitSlotOf(std::string_view itemClass);

// One of its tags is "All", or begins with the hero's name.
bool FitsHero(const protocol::CatalogItem& item, std::string_view heroName);
// One of its tags is "All", the hero's name, or that name followed by "2", "3" or "4": what the shop lists for it.
bool IsOfferedTo(const protocol::CatalogItem& item, std::string_view heroName);

}  // namespace windup
