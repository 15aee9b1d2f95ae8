/*
 * Maps an item's class to one outfit index and matches its tags against a hero's name, loosely for
 * wearing and strictly for the shop.
 */
#include "heroes/equipment/item_rules.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/text.h"
#include "heroes/hero_equipments.h"

namespace windup {

std::optional<int> OutfitSlotOf(std::string_view itemClass) {
  if (itemClass == "helmet") return kHatSlot;
  if (itemClass == "misc") return kMiscSlot;
  if (itemClass == "p_weapon") return kItemSlotCount;
  if (itemClass == "m_weapon") return kItemSlotCount + 1;
  const std::optional<int> slot = ParseInt(itemClass);
  // "3" gives slot 3 and "6" gives nothing. Text that is no number also gives nothing, because an
  // empty optional compares as less than 0.
  return slot >= 0 && slot < kItemSlotCount ? slot : std::nullopt;
}

bool FitsHero(const protocol::CatalogItem& item, std::string_view heroName) {
  return std::ranges::any_of(item.tags,
                             [&](const std::string& tag) { return tag == "All" || tag.starts_with(heroName); });
}

// A tag of the hero's name plus "5" passes `FitsHero` but not this.
bool IsOfferedTo(const protocol::CatalogItem& item, std::string_view heroName) {
  const std::string hero(heroName);
  const std::array names = {std::string("All"), hero, hero + "2", hero + "3", hero + "4"};
  return std::ranges::find_first_of(item.tags, names) != item.tags.end();
}

}  // namespace windup
