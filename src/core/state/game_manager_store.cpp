#include <algorithm>

#include "core/state/backend_log.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/home/home_manager.h"
#include "frontend/login/login_manager.h"
#include "platform/backend/backend_client.h"

namespace windup {
namespace {

constexpr float kDailyGrantPause = 5;  // seconds

}  // namespace

void GameManagerAll::GetCatalogs() {
  const auto store = [this](const std::vector<protocol::CatalogItem>& catalog) {
    allItems = catalog;
    std::ranges::stable_sort(allItems, {}, [](const protocol::CatalogItem& item) { return LowerCase(item.itemId); });
    if (LoginManager::instan) LoginManager::instan->loadedCategory = true;
  };
  const auto failed = [](const protocol::BackendError& error) {
    LogBackendError(error);
    if (LoginManager::instan) LoginManager::instan->OnReadFailed();
  };
  Current<BackendClient>().GetCatalog(this, store, failed);
}

void GameManagerAll::GetUserInventory() {
  const auto store = [this](const protocol::Inventory& inventory) {
    protocol::Amounts balances = inventory.balances;
    user.userItems = inventory.items;
    user.coin = balances[protocol::kIronKeys];
    user.diamond = balances[protocol::kGoldKeys];
    user.box = balances[protocol::kCrates];
  };
  Current<BackendClient>().GetInventory(this, store, LogBackendError);
}

void GameManagerAll::AddVirtualCurrency(int amount, const std::string& VC) {
  const auto granted = [this, amount](const protocol::Balance& balance) {
    const bool iron = balance.currency == protocol::kIronKeys;
    (iron ? user.coin : balance.currency == protocol::kCrates ? user.box : user.diamond) = balance.amount;
    if (!HomeManager::instan) return;
    HomeManager::instan->ShowCompletePanel(
        fmt::format("Receive {} {}{}", amount, balance.currency, amount == 1 ? "" : "s"),
        iron ? HomeManager::kIronKeysCase : HomeManager::kGoldKeysCase);
  };
  Current<BackendClient>().GrantCurrency(this, amount, VC, granted, LogBackendError);
}

void GameManagerAll::AddDiamonDaily() {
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
