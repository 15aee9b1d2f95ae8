#include "heroes/equipment/item_rules.h"

#include <algorithm>

#include "core/text.h"
#include "heroes/hero_equipments.h"

namespace windup {

std::optional<int> OutfitSlotOf(std::string_view itemClass) {
  if (itemClass == "helmet") return kHatSlot;
  if (itemClass == "misc") return kMiscSlot;
  if (itemClass == "p_weapon") return kItemSlotCount;
  if (itemClass == "m_weapon") return kItemSlotCount + 1;
  const std::optional<int> slot = ParseInt(itemClass);
  return slot >= 0 && slot < kItemSlotCount ? slot : std::nullopt;
}

bool FitsHero(const protocol::CatalogItem& item, std::string_view heroName) {
  return std::ranges::any_of(item.tags,
                             [&](const std::string& tag) { return tag == "All" || tag.starts_with(heroName); });
}

}  // namespace windup
