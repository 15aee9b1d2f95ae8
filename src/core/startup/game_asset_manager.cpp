/*
 * Keeps the loaded bundles in a map by name, and serves sprites and models out of two fixed ones.
 * Both getters go through GetAssetBundleForName, so a bundle that is not registered gives an empty
 * result instead of an exception. OnCreate sets `instan`, so it has to run before other code
 * reaches the manager that way.
 */
#include "core/startup/game_asset_manager.h"

#include "platform/world/object.h"

namespace windup {
namespace {

constexpr char kSpriteBundle[] = "sprite";
constexpr char kItemBundle[] = "items";

}  // namespace

void GameAssetManager::OnCreate() {
  instan = this;
  object->SurviveSceneLoads();
}

void GameAssetManager::AddAssetBundle(const std::string& assetBundleName, std::shared_ptr<const Bundle> assetBundle) {
  assetBundles.try_emplace(assetBundleName, std::move(assetBundle));
}

std::shared_ptr<const Bundle> GameAssetManager::GetAssetBundleForName(const std::string& assetBundleName) const {
  // The check has to come first, because at() throws for a name that is not in the map.
  return CheckAssetReady(assetBundleName) ? assetBundles.at(assetBundleName) : nullptr;
}

Sprite GameAssetManager::GetSprite(const std::string& spriteName) const {
  const auto bundle = GetAssetBundleForName(kSpriteBundle);
  return bundle ? Sprite(bundle->Load<Picture>(spriteName)) : Sprite();
}

std::shared_ptr<const Model> GameAssetManager::GetItem(const std::string& itemName) const {
  const auto bundle = GetAssetBundleForName(kItemBundle);
  return bundle ? bundle->Load<Model>(itemName) : nullptr;
}

std::vector<std::string> GameAssetManager::GetAssetPackNameList() const {
  // The order is install-time, fast-follow, on-demand. Nothing removes duplicates, so a name that
  // stands in two lists is returned twice.
  std::vector<std::string> names = installtimeAssetPackNameList;
  names.insert(names.end(), fastfollowAssetPackNameList.begin(), fastfollowAssetPackNameList.end());
  names.insert(names.end(), ondemandAssetPackNameList.begin(), ondemandAssetPackNameList.end());
  return names;
}

}  // namespace windup
