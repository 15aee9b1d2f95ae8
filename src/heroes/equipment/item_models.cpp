#include "heroes/equipment/item_models.h"

#include "core/startup/game_asset_manager.h"
#include "core/state/game_manager_all.h"
#include "platform/assets/assets.h"

namespace windup {
namespace {

// A match that is started directly has no start-up loader behind it, and reads the files that came with the game.
std::shared_ptr<const Model> FindModel(const std::string& name) {
  if (GameManagerAll::instan->itemAssetBundle && GameAssetManager::instan) {
    if (auto model = GameAssetManager::instan->GetItem(name)) return model;
  }
  const std::string path = "items/" + name;
  return HasAsset<Model>(path) ? LoadAsset<Model>(path) : nullptr;
}

}  // namespace

std::shared_ptr<const Model> ItemModel(const std::string& itemID, ItemDetail detail) {
  const auto fine = detail == ItemDetail::CloseUp ? FindModel(itemID + "_fine") : nullptr;
  return fine ? fine : FindModel(itemID);
}

}  // namespace windup
