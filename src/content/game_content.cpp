/*
 * Connects the game's content to the platform. `RegisterContent` sets which layers collide, then
 * registers the templates, the advert looks and the scenes under the names by which they are found
 * later. `AddPersistentObjects` creates the managers that last for the whole run and routes each
 * advert reward to the one that pays it out.
 */
#include "content/game_content.h"

#include "content/ads/advert_looks.h"
#include "content/buildings/building_templates.h"
#include "content/heroes/bot_templates.h"
#include "content/heroes/hero_templates.h"
#include "content/heroes/pickup_templates.h"
#include "content/heroes/robot_templates.h"
#include "content/home/home_scene.h"
#include "content/match/match_scene.h"
#include "content/medals/medal_scene.h"
#include "content/startup/start_up_scene.h"
#include "core/layers.h"
#include "core/scene_ids.h"
#include "core/startup/game_asset_manager.h"
#include "core/state/game_manager_all.h"
#include "frontend/ads_manager.h"
#include "frontend/rewards/fortune_wheel_manager.h"
#include "platform/physics/physics.h"
#include "platform/world/scenes.h"

namespace windup {
namespace {

void SetCollisionRules() {
  const std::pair<Layer, LayerMask> meetings[] = {
      {kHeroLayer, kSceneryMask | MaskOf(kFenceLayer, kHeroLayer, kTargetLayer, kZoneLayer)},
      {kAttackLayer, kSceneryMask | MaskOf(kHeroLayer, kTargetLayer, kHitBoxLayer)},
      {kPickupLayer, MaskOf(kHitBoxLayer)},
      {kZoneLayer, MaskOf(kZoneLayer, kTargetLayer)},
      {kTeleportLayer, MaskOf(kHeroLayer, kAttackLayer)},
      {kBlueprintLayer, kSceneryMask | MaskOf(kTargetLayer, kTeleportLayer)},
      {kRagdollLayer, kSceneryMask},
  };
  // Starts from nothing, so that a layer meets what the table grants and no more. The default
  // layer is left out and keeps its own rules.
  for (Layer layer = kDefaultLayer + 1; layer < kLayerCount; ++layer) Physics::SetLayerMeetsOnly(layer, 0);
  // Adds to what the layer already meets, because a meeting holds for both sides. The hero row
  // pairs heroes with zones, and the later zone row would undo that if it replaced the mask.
  for (const auto& [layer, others] : meetings) Physics::SetLayerMeetsOnly(layer, Physics::LayersMetBy(layer) | others);
}

}  // namespace

void RegisterContent() {
  SetCollisionRules();
  for (const std::vector<Template>& family :
       {HeroTemplates(), RobotTemplates(), BotTemplates(), PickupTemplates(), BuildingTemplates()}) {
    for (const Template& recipe : family) Current<Templates>().Register(recipe);
  }
  Current<Adverts>().looks = AdvertLooks();
  Current<Scenes>().Register({"StartUp", kStartUpScene, BuildStartUpScene});
  Current<Scenes>().Register({"Home", kHomeScene, BuildHomeScene});
  Current<Scenes>().Register({.name = kMedalScene, .build = BuildMedalScene});
  RegisterMatchScenes();
}

void AddPersistentObjects() {
  NewObject("GameManagerAll").Add<GameManagerAll>();
  AdsManager& adverts = NewObject("AdsManager").Add<AdsManager>();
  adverts.onRewarded.Connect(&adverts, [](AdRewardKind kind) {
    // There may be no wheel when the reward arrives, and then nothing is spun. `GameManagerAll`
    // needs no such check, as it was created above and stays for the whole run.
    if (kind == AdRewardKind::WheelSpin && FortuneWheelManager::instan) FortuneWheelManager::instan->WatchedAds();
    if (kind == AdRewardKind::Crate) GameManagerAll::instan->AddBoxReward();
    if (kind == AdRewardKind::GoldKeys) GameManagerAll::instan->AddDiamondRewardInHome();
  });
  NewObject("GameAssetManager").Add<GameAssetManager>().installtimeAssetPackNameList = {
      "heroes", "props", "effects", "items", "sprite", "motion", "buildings", "ui", "fonts", "sounds"};
}

}  // namespace windup
