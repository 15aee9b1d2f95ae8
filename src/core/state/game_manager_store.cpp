/*
 * Keeps the local catalog, inventory and balances in step with the backend, and runs purchases. A
 * purchase is a chain: `PurchaseItemToUser` stores the order, `BuyNextItem` buys one item and
 * calls itself from the answer until the list is done, and `EndPurchase` closes it. `purchase` and
 * `indexItemBuy` carry the state between the answers, so they describe one order at a time.
 * Balances that come from the backend are totals that replace the local figures, not amounts to
 * add.
 */
#include <algorithm>

#include "core/state/backend_log.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/home/home_manager.h"
#include "frontend/login/login_manager.h"
#include "frontend/shop/shop_manager.h"
#include "platform/backend/backend_client.h"

namespace windup {
namespace {

constexpr float kDailyGrantPause = 5;  // seconds

}  // namespace

void GameManagerAll::GetCatalogs() {
  const auto store = [this](const std::vector<protocol::CatalogItem>& catalog) {
    allItems = catalog;
    // Ordered by id without regard to case; ids that differ only in case keep the order in which
    // the backend sent them.
    std::ranges::stable_sort(allItems, {}, [](const protocol::CatalogItem& item) { return LowerCase(item.itemId); });
    // Set after `allItems` is filled and sorted, so that whoever sees the flag finds the finished
    // list.
    if (LoginManager::instan) LoginManager::instan->loadedCategory = true;
  };
  const auto failed = [](const protocol::BackendError& error) {
    LogBackendError(error);
    if (LoginManager::instan) LoginManager::instan->OnReadFailed();
  };
  Current<BackendClient>().GetCatalog(this, store, failed);
}

void GameManagerAll::GetUserInventory() { LoadInventory({}); }

// `then` runs last, after the balances are stored and the shop is refreshed, and only on success:
// a failed read is logged and `then` is dropped.
void GameManagerAll::LoadInventory(std::function<void()> then) {
  const auto store = [this, then](const protocol::Inventory& inventory) {
    protocol::Amounts balances = inventory.balances;
    user.userItems = inventory.items;
    user.coin = balances[protocol::kIronKeys];
    user.diamond = balances[protocol::kGoldKeys];
    user.box = balances[protocol::kCrates];
    if (ShopManager::instan) ShopManager::instan->RefreshShop();
    if (then) then();
  };
  Current<BackendClient>().GetInventory(this, store, LogBackendError);
}

void GameManagerAll::PurchaseItemToUser(std::vector<std::string> itemId, std::vector<int> price, std::string VC) {
  // `BuyNextItem` uses one index for both lists without a check, so they must be equally long and
  // not empty.
  if (itemId.empty() || itemId.size() != price.size()) return Log::Info("A purchase needs a price for each item");
  purchase = {std::move(itemId), std::move(price), std::move(VC)};
  indexItemBuy = 0;
  BuyNextItem();
}

void GameManagerAll::BuyNextItem() {
  const std::string& itemID = purchase.itemId[indexItemBuy];
  // The lambda takes its own copy of the id, because `itemID` refers into `purchase`, which the
  // next order overwrites.
  const auto bought = [this, itemID](const protocol::Balance& balance) {
    const bool iron = purchase.VC == protocol::kIronKeys;
    // The backend's figure, which is the local one less the price unless something else has changed it meanwhile.
    (iron ? user.coin : user.diamond) = balance.amount;
    // Owned at once, for the shop's cards and the taunts, until the inventory comes.
    const protocol::CatalogItem* item = FindItem(itemID);
    // Tested first so that an item the player already has is not listed twice.
    if (!ItemBought(itemID))
      user.userItems.push_back({itemID, item ? item->itemClass : "", item ? item->displayName : ""});
    if (HomeManager::instan) iron ? HomeManager::instan->SubCoin() : HomeManager::instan->SubDiamond();
    // With three items the index goes from 0 to 2, and the third answer raises it to 3 and ends
    // the order. If the second item fails, the first stays bought and the third is not asked for.
    if (++indexItemBuy < purchase.itemId.size()) return BuyNextItem();
    EndPurchase(true);
  };
  const auto failed = [this](const protocol::BackendError& error) {
    LogBackendError(error);
    EndPurchase(false);
  };
  Current<BackendClient>().Purchase(this, itemID, purchase.price[indexItemBuy], purchase.VC, bought, failed);
}

// After a failure the answer may have been lost after the backend had acted, so the inventory is read either way.
void GameManagerAll::EndPurchase(bool succeeded) {
  ShopManager* shop = ShopManager::instan.Get();
  if (!succeeded) {
    if (shop) SetActive(shop->hidePanel, false);
    // The shown currency is refreshed from the callback, since before that the balances are still
    // the ones from before the read.
    return LoadInventory([] {
      if (HomeManager::instan) HomeManager::instan->UpdateCurrency();
    });
  }
  GetUserInventory();
  if (shop) shop->BuySuccess();
  const bool iron = purchase.VC == protocol::kIronKeys;
  if (HomeManager::instan) {
    HomeManager::instan->ShowCompletePanel("Success", iron ? HomeManager::kIronKeysCase : HomeManager::kGoldKeysCase);
  }
  if (shop) SetActive(shop->buyPanel, false);
}

void GameManagerAll::AddVirtualCurrency(int amount, const std::string& VC) {
  const auto granted = [this, amount](const protocol::Balance& balance) {
    // The field is chosen by the currency in the answer, not by `VC`: iron keys, then crates, and
    // gold keys for the rest.
    const bool iron = balance.currency == protocol::kIronKeys;
    (iron ? user.coin : balance.currency == protocol::kCrates ? user.box : user.diamond) = balance.amount;
    if (!HomeManager::instan) return;
    // An amount of 1 leaves the currency's name as it is; 2 or 0 adds an "s".
    HomeManager::instan->ShowCompletePanel(
        fmt::format("Receive {} {}{}", amount, balance.currency, amount == 1 ? "" : "s"),
        iron ? HomeManager::kIronKeysCase : HomeManager::kGoldKeysCase);
  };
  Current<BackendClient>().GrantCurrency(this, amount, VC, granted, LogBackendError);
}

void GameManagerAll::AddDiamonDaily() {
  // A call at second 20 makes further ones before second 25 return at once. The stamp is set
  // before the request, so this holds while the answer is pending and after a failure.
  if (timeAddDiamond && Time::Now() < *timeAddDiamond + kDailyGrantPause) return;
  timeAddDiamond = Time::Now();
  const auto granted = [this](const protocol::Balance& balance) {
    user.diamond = balance.amount;
    if (!HomeManager::instan) return;
    HomeManager::instan->ShowCompletePanel(fmt::format("Daily reward {} Gold Keys", diamondDaily),
                                           HomeManager::kUncountedCase);
  };
  Current<BackendClient>().GrantCurrency(this, diamondDaily, protocol::kGoldKeys, granted, LogBackendError);
}

}  // namespace windup
