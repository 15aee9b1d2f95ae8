#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/home/hero_shop.h"
#include "frontend/shop/item_controller.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The home scene's shop, which also knows the hero classes and the one on show. It lists what fits that class, tries
// what is picked on the hero at once, and buys the cart through the global state's purchase chain. Owning is the
// backend's business; what a hero wears is the player's equipment record.
class ShopManager : public Component {
 public:
  static inline Instance<ShopManager> instan;
  static constexpr int kIronKeys = 0;
  static constexpr int kGoldKeys = 1;

  void OnCreate() override;
  void OnStart() override;

  // Opening, closing and the class on show

  void _OpenShop();
  // Opens it on the item featured on the main screen, tried on the hero.
  void _OpenHotItem();
  void _CloseShop();
  void Show(HeroShop& heroShop);
  void UpdateShopContent(const std::string& hero);
  void OpenClassesPanel();
  void CloseClassesPanel();
  // Keeps the class on show as the one to play.
  void _Select();
  void _CancelShowYourCards() { SetActive(yourCardPanel, false); }

  // The cart

  void SelectAItem(ItemController& item, bool selectFromBuy);
  void RemoveSelected(int index);
  // Ownership may have changed.
  void RefreshShop();

  bool CheckBuyCoin() const { return Payable(kIronKeys); }
  bool CheckBuyDiamond() const { return Payable(kGoldKeys); }
  // The prices of what is not owned yet, or kNoPrice when one of them has none in that currency or the sum is more
  // than a balance can hold.
  std::uint32_t CoinInCart() const { return InCart(kIronKeys); }
  std::uint32_t DiamondInCart() const { return InCart(kGoldKeys); }
  std::vector<std::string> listItemsToBuy() const;
  std::vector<int> listCoinToBuy() const { return PricesToBuy(kIronKeys); }
  std::vector<int> listDiamondToBuy() const { return PricesToBuy(kGoldKeys); }

  // Buying

  void BuyWithCoin() { OpenConfirmation(kIronKeys); }
  void BuyWithDiamond() { OpenConfirmation(kGoldKeys); }
  void _ConfirmBuy();
  // The notice for a cart or a crate that the keys do not pay for.
  void ShowNotEnough();
  void _CancelConfirm();
  void _CancelNotEnough();
  void RemoveAItem(int idItemType);
  // After the purchase chain's last item.
  void BuySuccess();

  std::vector<Ref<HeroShop>> heroShops;  // by hero id
  Ref<HeroShop> heroShopShow;
  std::array<Ref<ItemController>, kCartPlaces> currentItem;
  std::vector<Ref<ItemController>> itemControllers;
  Template itemControllerPrefap;
  Ref<Object> shopContent;
  std::array<Ref<Image>, kCartPlaces> selectedItems;  // each with the mark "NotOwned"

  Ref<Object> shopPanel;
  Ref<Object> buyPanel;
  Ref<Object> confirmPanel;
  Ref<Object> notEnoughPanel;
  Ref<Text> notEnoughMessage;  // on it, and the next
  Ref<Object> moreKeysButton;  // shown while adverts for keys are offered
  Ref<Object> hidePanel;       // keeps pointers from the shop during a purchase
  Ref<Object> classesPanel;
  Ref<Object> notBuyYetPanel;
  Ref<Object> yourCardPanel;

  Ref<Text> txtBuyCoin;  // in its own group, as is the next
  Ref<Text> txtBuyDiamond;
  Ref<Text> txtConfirmTitle;
  Ref<Text> total;
  Ref<Image> totalCurrecyIcon;
  std::array<Ref<Image>, kCartPlaces> imgConfirmAvt;  // the rows; the image's parent is the row
  std::array<Ref<Text>, kCartPlaces> prices;
  std::array<Ref<Image>, kCartPlaces> iconCurcyPerItem;
  std::array<Sprite, 2> currcyItems;  // by currency: iron keys, gold keys
  std::array<Color, 2> priceColors;
  int confirmCase = kIronKeys;

  Ref<Text> txtClassName;
  std::vector<Ref<Image>> moreClassAvt;  // in the shop and in the room panel
  Ref<Object> coinBtn;
  Ref<Image> hotItemImage;
  Ref<Text> hotItemName;
  std::string hotItemID;

 private:
  void ShowSavedOutfit(const HeroShop& hero);
  void Place(int index, ItemController& item);
  void Release(int index, const ItemController& next);
  void Deselect(int index);
  void SelectWearable(ItemController& item, int slot);
  void StoreOutfit();
  void ShowTotals();
  void TakeOffTriedOn();
  std::string& RecordSlot(int slot);

  bool Payable(int currency) const;
  std::uint32_t InCart(int currency) const;
  std::vector<int> PricesToBuy(int currency) const;
  void OpenConfirmation(int currency);

  Routine ShowFeaturedItems();
};

}  // namespace windup
