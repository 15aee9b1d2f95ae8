/*
 * Turns catalogue items into cards of the shop's list: class to slot, price by currency, picture
 * by id. UpdateItem copies the item into the card and fills in prices, name, picture and badge
 * before it asks the global state about ownership. A press on a card or a cart row is passed on to
 * the ShopManager, which keeps the selection.
 */
#include "frontend/shop/item_controller.h"

#include "core/startup/game_asset_manager.h"
#include "core/state/game_manager_all.h"
#include "frontend/shop/shop_manager.h"
#include "heroes/equipment/item_rules.h"
#include "platform/assets/assets.h"

namespace windup {
namespace {

// One below the first equipment slot, so that slot + 1 is the cart place: the taunt goes to 0 and
// slot 7 to 8.
constexpr int kTauntSlot = -1;
constexpr char kOnlyForGoldKeys[] = "Only";
constexpr char kOnlyInCrates[] = "Unbox";

std::string PriceText(std::uint32_t price, const char* without) {
  return price == kNoPrice ? without : std::to_string(price);
}

}  // namespace

std::optional<int> getSlot(std::string_view itemClass) {
  if (itemClass == "dance") return kTauntSlot;
  return OutfitSlotOf(itemClass);
}

// A currency that the item does not list and a negative price both give kNoPrice, so no negative
// number reaches the cast. Zero remains a real price.
std::uint32_t PriceIn(const protocol::CatalogItem& item, const std::string& currency) {
  const auto price = item.prices.find(currency);
  return price == item.prices.end() || price->second < 0 ? kNoPrice : static_cast<std::uint32_t>(price->second);
}

Sprite ItemIcon(const std::string& itemID) {
  if (GameManagerAll::instan->itemAssetBundle && GameAssetManager::instan) {
    if (Sprite icon = GameAssetManager::instan->GetSprite(itemID)) return icon;
  }
  // Also reached when the bundle has no picture for the id.
  const std::string path = "sprite/" + itemID;
  return HasAsset<Picture>(path) ? Sprite(path) : Sprite();
}

void ItemController::UpdateItem(const protocol::CatalogItem& item) {
  catalogItem = item;
  coin = PriceIn(item, protocol::kIronKeys);
  diamond = PriceIn(item, protocol::kGoldKeys);
  txtCoin->text = PriceText(coin, kOnlyForGoldKeys);
  txtDiamond->text = PriceText(diamond, kOnlyInCrates);
  SetActive(coinIcon, coin != kNoPrice);
  SetActive(diamondIcon, diamond != kNoPrice);
  txtName->text = item.displayName;
  avt->sprite = ItemIcon(item.itemId);

  const std::string& words = item.description;
  sale->object->SetActive(!words.empty());
  // The test is for lower-case letters anywhere in the description, and "sale" goes first: "new on
  // sale" shows "Sale". Other words are shown as they stand, on the sprite that the badge already
  // has.
  if (words.find("sale") != std::string::npos) {
    sale->sprite = saleItem;
    txtSale->text = "Sale";
  } else if (words.find("new") != std::string::npos) {
    sale->sprite = newItem;
    txtSale->text = "New";
  } else {
    txtSale->text = words;
  }
  CheckBoughtAndSet();
}

void ItemController::CheckBoughtAndSet() {
  bought = GameManagerAll::instan->ItemBought(catalogItem.itemId);
  if (bought) SetBought();
}

void ItemController::SetBought() {
  bought = true;
  SetActive(priceGroup, false);
  SetActive(useIt, true);
  SetActive(lockPanel, false);
  priceBGR->color = boughtBGRColor;
}

void ItemController::_SelectHere() { ShopManager::instan->SelectAItem(*this, false); }

void RemoveItemCart::Remove() { ShopManager::instan->RemoveAItem(index); }

void RemoveItemCart::RemoveSelected() { ShopManager::instan->RemoveSelected(index); }

}  // namespace windup
