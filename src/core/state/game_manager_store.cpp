#include <algorithm>

#include "core/state/backend_log.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "platform/backend/backend_client.h"

namespace windup {

void GameManagerAll::GetCatalogs() {
  const auto store = [this](const std::vector<protocol::CatalogItem>& catalog) {
    allItems = catalog;
    std::ranges::stable_sort(allItems, {}, [](const protocol::CatalogItem& item) { return LowerCase(item.itemId); });
  };
  Current<BackendClient>().GetCatalog(this, store, LogBackendError);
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

}  // namespace windup
