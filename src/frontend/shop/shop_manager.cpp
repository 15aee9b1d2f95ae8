/*
 * Runs the shop's list and the choice of items for the hero class on show. Show sets the class,
 * rebuilds the cards and puts the saved outfit on the hero; after that SelectAItem toggles cards
 * and Deselect empties a place. The array currentItem, indexed by cart place, is shared by the
 * list, the hero's equipment and the purchase, where place 0 is the taunt and place n is equipment
 * slot n - 1. The player's record gets the ids of owned items, while a tried-on item leaves its
 * slot there empty.
 */
#include "frontend/shop/shop_manager.h"

#include <nlohmann/json.hpp>

#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/lobby_main_panel.h"
#include "heroes/character_controller_m.h"
#include "heroes/equipment/item_models.h"
#include "heroes/equipment/item_rules.h"

namespace windup {
namespace {

CharacterEquipment& OnStand() { return *HomeManager::instan->characterEquipment; }

HeroEquipments::Outfit& OutfitOf(const std::string& hero) {
  return GameManagerAll::instan->user.heroEquipments.equipments[hero];
}

// The number is what stands before the first underscore: "3_wave" gives 3.
std::optional<int> TauntNumber(const std::string& itemID) { return ParseInt(Split(itemID, '_').front()); }

// An empty optional compares less than every number, so an id without a number fails the first
// test.
bool IsTaunt(std::optional<int> number) { return number >= 0 && number < CharacterControllerM::kDanceCount; }

// What the shop can neither put on the hero nor dance stays out of it, with a word in the log.
bool CanList(const protocol::CatalogItem& item) {
  // The later code leans on these tests: CartIndex dereferences the slot, and SelectAItem the
  // taunt's number, without looking. A card made for an item that fails here would break both.
  const std::optional<int> slot = getSlot(item.itemClass);
  if (!slot) {
    Log::Info("The shop leaves out {}: its class is {}", item.itemId, item.itemClass);
  } else if (*slot < 0 && !IsTaunt(TauntNumber(item.itemId))) {
    Log::Info("The shop leaves out the taunt {}: its id does not begin with a taunt's number", item.itemId);
  } else if (*slot >= 0 && !ItemModel(item.itemId)) {
    Log::Info("The shop leaves out {}: it has no model", item.itemId);
  } else {
    return true;
  }
  return false;
}

}  // namespace

void ShopManager::OnCreate() {
  // The earlier manager goes before instan is set; in the other order this would destroy its own
  // object.
  if (instan) Destroy(*instan->object);
  instan = this;
}

void ShopManager::OnStart() {
  if (!GameManagerAll::instan->allItems.empty()) StartRoutine(ShowFeaturedItems());
}

void ShopManager::_OpenShop() {
  SetActive(LobbyMainPanel::instan->keyPanel, true);
  HomeManager::instan->OpenShopMove();
  SetActive(shopPanel, true);
  // Rebuilds the list on every opening, so heroShopShow must be set by then.
  Show(*heroShopShow);
}

void ShopManager::_CloseShop() {
  // The record needs no such cleaning before StoreOutfit, since SelectWearable has already left
  // the slot of an unowned item empty.
  TakeOffTriedOn();
  OnStand().OnBackShop();
  SetActive(buyPanel, false);
  HomeManager::instan->CLoseSopMove();
  SetActive(shopPanel, false);
  LobbyMainPanel::instan->SetKeyPanelActive();
  StoreOutfit();
}

void ShopManager::TakeOffTriedOn() {
  // Starts after the taunt, which is not worn. Place 1 is slot 0, hence the place - 1.
  for (int place = kTauntPlace + 1; place < kCartPlaces; ++place) {
    if (currentItem[place] && !currentItem[place]->bought) OnStand().UnEquip(place - 1);
  }
}

void ShopManager::Show(HeroShop& heroShop) {
  SetActive(buyPanel, false);
  SetActive(coinBtn, true);
  for (const Ref<Image>& avatar : moreClassAvt) {
    if (avatar) avatar->sprite = heroShop.avt->sprite;
  }
  // The order from here matters. UpdateShopContent returns at once without a class on show, and it
  // empties currentItem, so the saved outfit can be placed only after it, on the new cards.
  heroShopShow = heroShop;
  HomeManager::instan->Show(heroShop.id);
  txtClassName->text = UpperCase(heroShop.nameHero);
  UpdateShopContent(heroShop.nameHero);
  ShowSavedOutfit(heroShop);
  CloseClassesPanel();
  OnStand().CheckOnOpenShop();
}

void ShopManager::ShowSavedOutfit(const HeroShop& hero) {
  for (const std::string& itemID : OutfitOf(hero.nameHero)) {
    if (itemID.empty()) continue;
    OnStand().Equip(itemID, HomeManager::TeamShown());
    const auto card = std::ranges::find(itemControllers, itemID, [](const Ref<ItemController>& c) { return c->ID(); });
    // A saved item without a card in this list is still worn, but takes no cart place.
    if (card != itemControllers.end()) Place((*card)->CartIndex(), **card);
  }
}

void ShopManager::UpdateShopContent(const std::string& hero) {
  if (!heroShopShow) return;
  // The list is emptied before the first card is destroyed, so that no search through it can meet
  // a card on its way out.
  for (const Ref<ItemController>& card : std::exchange(itemControllers, {})) {
    card->object->SetActive(false);
    Destroy(*card->object);
  }
  // These pointed to the cards just destroyed.
  currentItem = {};
  for (const Ref<Image>& image : selectedItems) image->object->SetActive(false);

  for (const protocol::CatalogItem& item : GameManagerAll::instan->allItems) {
    if (!IsOfferedTo(item, hero) || !CanList(item)) continue;
    ItemController& card = *Instantiate(itemControllerPrefap, *shopContent).Get<ItemController>();
    card.object->name = item.itemId;
    card.UpdateItem(item);
    itemControllers.emplace_back(card);
  }
}

void ShopManager::OpenClassesPanel() {
  // The same button closes the panel when it is open.
  if (classesPanel->IsActive()) return CloseClassesPanel();
  classesPanel->SetActive(true);
  SetActive(hidePanel, false);
}

void ShopManager::CloseClassesPanel() { SetActive(classesPanel, false); }

void ShopManager::_Select() {
  GameManagerAll::instan->SetCharacterLastUse(heroShopShow->id);
  CloseClassesPanel();
}

// A second press on a chosen card takes it off, and another card for the same place replaces the
// first. With selectFromBuy the chosen card is applied again instead, which is how a tried-on item
// enters the record once it is owned.
void ShopManager::SelectAItem(ItemController& item, bool selectFromBuy) {
  const int index = item.CartIndex();
  if (currentItem[index] == &item && !selectFromBuy) {
    Deselect(index);
  } else {
    SetActive(item.selectedIcon, true);
    if (!selectFromBuy) Release(index, item);
    Place(index, item);
    if (index == kTauntPlace) {
      HomeManager::instan->Dance(*TauntNumber(item.ID()));
    } else {
      SelectWearable(item, index - 1);
    }
  }
  ShowTotals();
  if (item.bought) item.SetBought();
}

void ShopManager::RemoveSelected(int index) {
  // The item is already in its place, so selecting it again takes the toggle's other way and
  // removes it.
  if (index >= 0 && index < kCartPlaces && currentItem[index]) SelectAItem(*currentItem[index], false);
}

void ShopManager::RefreshShop() {
  for (const Ref<ItemController>& card : itemControllers) card->CheckBoughtAndSet();
  ShowTotals();
}

// Marks the card and fills the cart's picture, but does not touch the hero or the record:
// ShowSavedOutfit has equipped the item itself, and SelectAItem does so afterwards.
void ShopManager::Place(int index, ItemController& item) {
  currentItem[index] = item;
  SetActive(item.selectedIcon, true);
  Image& image = *selectedItems[index];
  image.object->SetActive(true);
  image.sprite = item.avt->sprite;
  image.object->Require("NotOwned").SetActive(!item.bought);
}

void ShopManager::Release(int index, const ItemController& next) {
  // The same card may be chosen again, and then it keeps its mark.
  const Ref<ItemController> previous = currentItem[index];
  if (previous && previous != &next) SetActive(previous->selectedIcon, false);
}

void ShopManager::Deselect(int index) {
  // The place must be filled, as the card is used below without a test. It is emptied first, and
  // the local reference keeps the card at hand for its mark.
  const Ref<ItemController> item = std::exchange(currentItem[index], nullptr);
  if (index == kTauntPlace) {
    HomeManager::instan->checkEndDance();
  } else {
    OnStand().UnEquip(index - 1);
    RecordSlot(index - 1).clear();
    StoreOutfit();
  }
  selectedItems[index]->object->SetActive(false);
  SetActive(item->selectedIcon, false);
}

void ShopManager::SelectWearable(ItemController& item, int slot) {
  OnStand().Equip(item.ID(), HomeManager::TeamShown());
  // Trying on an unowned hat over an owned one empties the hat's slot in the record. That change
  // is not stored here, but with the next StoreOutfit, at the latest when the shop closes.
  RecordSlot(slot) = item.bought ? item.ID() : "";
  if (item.bought) StoreOutfit();
  Log::Info("The outfit of the {} is {}", heroShopShow->nameHero,
            nlohmann::json(OutfitOf(heroShopShow->nameHero)).dump());
}

// Gives a reference into the player's record, so that an assignment or clear() changes the outfit
// in place.
std::string& ShopManager::RecordSlot(int slot) { return OutfitOf(heroShopShow->nameHero).at(slot); }

void ShopManager::StoreOutfit() { GameManagerAll::instan->SetCharacterEquipment(heroShopShow->nameHero); }

}  // namespace windup
