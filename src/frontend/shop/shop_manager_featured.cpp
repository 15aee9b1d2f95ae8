/*
 * Shows a random priced item for the hero on the stand, changes it every few seconds, and opens
 * the shop on it when asked. The routine leaves its latest pick in hotItemID, and _OpenHotItem
 * looks for the card with that id.
 */
#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/shop/shop_manager.h"
#include "platform/ui/scroll_list.h"

namespace windup {
namespace {

constexpr float kFeaturedFor = 5;  // seconds

// What crates alone give is not the shop's to offer.
bool IsSold(const protocol::CatalogItem& item) {
  return PriceIn(item, protocol::kIronKeys) != kNoPrice || PriceIn(item, protocol::kGoldKeys) != kNoPrice;
}

}  // namespace

// Hats and misc items of the class on the stand take turns on the main screen.
Routine ShopManager::ShowFeaturedItems() {
  const GameManagerAll& state = *GameManagerAll::instan;
  if (!state.itemAssetBundle) co_return;
  while (true) {
    // Read again on each turn, as another hero may have come on the stand during the wait.
    const std::string& hero = heroShops.at(HomeManager::instan->heroShowIndex)->nameHero;
    // For a hero named "scout" an item qualifies with the tag "scout2" or "scout3".
    const std::array variants = {hero + "2", hero + "3"};
    std::vector<const protocol::CatalogItem*> choices;
    for (const protocol::CatalogItem& item : state.allItems) {
      if (IsSold(item) && std::ranges::find_first_of(item.tags, variants) != item.tags.end()) choices.push_back(&item);
    }
    // Ends the routine and not just this turn, as does a missing picture below; the last item
    // shown then stays.
    if (choices.empty()) co_return;

    const protocol::CatalogItem& item = *Random::Pick(choices);
    const Sprite icon = ItemIcon(item.itemId);
    if (!icon) co_return;
    hotItemImage->sprite = icon;
    hotItemName->text = item.displayName;
    hotItemID = item.itemId;
    co_await Seconds(kFeaturedFor);
  }
}

void ShopManager::_OpenHotItem() {
  // Must come before the search, because it replaces the cards.
  _OpenShop();
  const auto card = std::ranges::find(itemControllers, hotItemID, [](const Ref<ItemController>& c) { return c->ID(); });
  // The pick may belong to a class shown earlier; the shop then simply stays open.
  if (card == itemControllers.end()) return;
  ItemController& item = **card;
  shopContent->GetInParents<ScrollList>()->Reveal(*item.object);
  // An item of the saved outfit is already in its place, and selecting it once more would take it
  // off.
  if (currentItem[item.CartIndex()] != &item) SelectAItem(item, false);
}

}  // namespace windup
