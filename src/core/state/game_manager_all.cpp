/*
 * Sets up the manager that persists across scenes, saves the player's choices to the device's
 * preferences, and looks up items in the inventory and the catalog.
 */
#include "core/state/game_manager_all.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/state/bot_names.h"
#include "platform/storage/preferences.h"
#include "platform/world/device.h"

namespace windup {

void GameManagerAll::OnCreate() {
  names = BotNames();
  // The newest manager wins: an earlier one is destroyed with its whole object before `instan`
  // moves on.
  if (instan) Destroy(*instan->object);
  instan = this;
  object->SurviveSceneLoads();
}

void GameManagerAll::OnStart() {
  Current<Device>().keepScreenAwake = true;
  itemAssetBundle = true;
}

void GameManagerAll::SetCharacterLastUse(int id) {
  // Narrowed to one byte in memory while the preferences keep the full int, so the two agree only
  // for ids from 0 to 255.
  user.character_use = static_cast<std::uint8_t>(id);
  Current<Preferences>().SetInt("character_use", id);
}

void GameManagerAll::SetCharacterEquipment(const std::string& heroName) {
  // Writes what `user` already holds, so the equipment has to be changed before this call. The
  // entries are joined by commas under the hero's name as the key.
  Current<Preferences>().SetString(heroName, fmt::to_string(fmt::join(user.heroEquipments.equipments[heroName], ",")));
}

bool GameManagerAll::ItemBought(std::string_view itemID) const {
  return std::ranges::find(user.userItems, itemID, &protocol::InventoryItem::itemId) != user.userItems.end();
}

const protocol::CatalogItem* GameManagerAll::FindItem(std::string_view itemID) const {
  const auto found = std::ranges::find(allItems, itemID, &protocol::CatalogItem::itemId);
  // Points into `allItems`, so the result must not be kept across a change to that vector.
  return found == allItems.end() ? nullptr : &*found;
}

}  // namespace windup
