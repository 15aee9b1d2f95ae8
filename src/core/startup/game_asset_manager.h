#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/bundle.h"
#include "platform/assets/model.h"
#include "platform/ui/sprite.h"
#include "platform/world/component.h"
#include "platform/world/instance.h"

namespace windup {

// The bundles loaded in this run, and the lists of what is deployed. It outlives the start-up scene.
class GameAssetManager : public Component {
 public:
  using Bundles = std::map<std::string, std::shared_ptr<const Bundle>>;

  static inline Instance<GameAssetManager> instan;

  bool usingAssetPacks = false;                    // otherwise the bundles come from the streaming folder
  std::vector<std::string> discreteAssetNameList;  // files that belong to no bundle
  // Each of these packs holds one bundle of the same name.
  std::vector<std::string> installtimeAssetPackNameList;
  std::vector<std::string> fastfollowAssetPackNameList;
  std::vector<std::string> ondemandAssetPackNameList;
  std::string discreteAssetPackName;

  void OnCreate() override;

  const Bundles& AssetBundles() const { return assetBundles; }
  // The first bundle of a name stays.
  void AddAssetBundle(const std::string& assetBundleName, std::shared_ptr<const Bundle> assetBundle);
  bool CheckAssetReady(const std::string& assetName) const { return assetBundles.contains(assetName); }

  // These three give nothing, quietly, for what is not there.
  std::shared_ptr<const Bundle> GetAssetBundleForName(const std::string& assetBundleName) const;
  Sprite GetSprite(const std::string& spriteName) const;
  std::shared_ptr<const Model> GetItem(const std::string& itemName) const;

  std::vector<std::string> GetAssetPackNameList() const;
  std::vector<std::string> GetAssetBundleNameList() const { return GetAssetPackNameList(); }
  const std::vector<std::string>& GetDiscreteAssetNameList() const { return discreteAssetNameList; }
  bool IsSingleAssetBundleAssetPack(const std::string& assetPackName) const {
    return assetPackName != discreteAssetPackName;
  }

 private:
  Bundles assetBundles;
};

}  // namespace windup
