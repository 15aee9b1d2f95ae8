#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/ui.h"
#include "platform/world/engine.h"
#include "protocol/backend/records.h"

namespace windup {

// A price of an item that cannot be bought in that currency.
inline constexpr std::uint32_t kNoPrice = UINT32_MAX;

// The cart's places: the taunt first, then the equipment slots 0 to 7.
inline constexpr int kTauntPlace = 0;
inline constexpr int kCartPlaces = 9;

// The shop's slot of an item class: -1 for a taunt, 0 to 7 for what is worn, nothing for what the shop cannot list.
std::optional<int> getSlot(std::string_view itemClass);

// The item's price in that currency, or kNoPrice.
std::uint32_t PriceIn(const protocol::CatalogItem& item, const std::string& currency);

// The picture of an item, from the bundle when items come in bundles, else from the game's own files. Empty if none.
Sprite ItemIcon(const std::string& itemID);

// One card of the shop's list.
class ItemController : public Component {
 public:
  void UpdateItem(const protocol::CatalogItem& item);
  // Shows the card as owned, if the player owns it.
  void CheckBoughtAndSet();
  void SetBought();
  void _SelectHere();

  int CartIndex() const { return *getSlot(catalogItem.itemClass) + 1; }
  const std::string& ID() const { return catalogItem.itemId; }

  std::uint32_t coin = kNoPrice;
  std::uint32_t diamond = kNoPrice;
  Ref<Text> txtCoin;
  Ref<Text> txtDiamond;
  // Hidden without a price in that currency, so that "Only" and "Unbox" read as words and not as amounts.
  Ref<Object> coinIcon;
  Ref<Object> diamondIcon;
  Ref<Text> txtName;
  Ref<Image> avt;
  Ref<Image> priceBGR;
  Ref<Object> priceGroup;  // both prices
  Ref<Object> lockPanel;
  Ref<Object> useIt;
  Ref<Image> sale;
  Ref<Text> txtSale;  // the badge's word
  Sprite saleItem;
  Sprite newItem;
  protocol::CatalogItem catalogItem;
  bool bought = false;
  Ref<Object> selectedIcon;
  Color boughtBGRColor = kWhite;
};

// A row of the cart or of the purchase confirmation, which takes its item out.
class RemoveItemCart : public Component {
 public:
  // From the confirmation.
  void Remove();
  // From the cart.
  void RemoveSelected();

  int index = 0;  // the cart place
};

}  // namespace windup
