// Every catalog item on every hero that it fits: what the game counts on, and contact sheets for the eye.
#include <limits>
#include <map>
#include <set>

#include "content/heroes/asset_names.h"
#include "content/heroes/wardrobe.h"
#include "core/state/game_manager_all.h"
#include "heroes/character_stat.h"
#include "heroes/equipment/item_models.h"
#include "heroes/equipment/item_rules.h"
#include "heroes/visuals/class_team_material.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/render/camera.h"
#include "server/backend/game_data.h"
#include "support/contact_sheet.h"
#include "support/match_test.h"

namespace windup::test {
namespace {

using protocol::CatalogItem;

struct ItemArt : WorldTest {
  // Members are built before this body runs, so state already exists here although it is declared
  // further down.
  ItemArt() { state.allItems = server::GameData().Catalog(); }

  // The model's nodes that found no twin on the hero, and so would lie at its feet or stand still.
  static int LooseParts(const CharacterEquipment& hero, const CatalogItem& item) {
    // The equipped model hangs under the hero as an object named after the item. A part that found
    // its twin is no longer among its children, and "body" is the one child that may stay:
    // children "body" and "strap" give 1.
    const std::vector<Object*>& parts = hero.object->Require(item.itemId).Children();
    return static_cast<int>(std::ranges::count_if(parts, [](const Object* part) { return part->name != "body"; }));
  }

  void Photograph(ContactSheet& sheet, const CatalogItem& item, HeroId id) {
    // The item must have an outfit slot, as an empty optional is dereferenced here. The caller has
    // already dropped items without one.
    const int slot = *OutfitSlotOf(item.itemClass);
    CharacterEquipment& hero = AddHeroPreview(stand, id);
    hero.characterStat->classTeamMaterial->SetTeam(id % kTeamCount);
    hero.Equip(item.itemId, id % kTeamCount);
    // For a misc item the animator is off and the weapon hidden, so the hero stands in the model's
    // own pose with nothing in front of the item.
    const bool armsDown = slot == kMiscSlot;
    hero.animator->SetEnabled(!armsDown);
    hero.characterStat->weapon->SetActive(!armsDown);
    Run(0.6f, 0.1f);
    // Hats are left out of this check.
    if (slot != kHatSlot) EXPECT_EQ(LooseParts(hero, item), 0) << item.itemId << " on " << hero.hearoName;

    // Camera angles indexed by outfit slot, so a new slot needs an entry here. Slot 3 is seen from
    // behind, at 175 degrees.
    constexpr float kYaws[] = {25, 12, 18, 175, 10, 75, 60, 60};
    const bool onHead = slot == kHatSlot || slot == kFaceSlot;
    camera.fieldOfView = onHead ? 10 : 17;
    camera.object->SetPosition(Euler(0, kYaws[slot], 0) * Vec3(0, 4.5f, 15));
    camera.object->LookAt({0, onHead ? 3.1f : 2.2f, 0});
    sheet.Add(runtime);
    // All heroes use the same stand, so each must be gone before the next is added.
    Destroy(*hero.object);
    Step();
  }

  GameManagerAll& state = NewObject("state").Add<GameManagerAll>();
  Object& stand = NewObject("stand");
  Camera& camera = NewObject("camera").Add<Camera>();
};

TEST_F(ItemArt, EveryItemHasAPictureAndAModelOrADance) {
  for (const CatalogItem& item : state.allItems) {
    EXPECT_TRUE(LoadAsset<Picture>("sprite/" + item.itemId)) << item.itemId;
    // Both sides are truths that must agree: a dance has no model, and anything else must have
    // one.
    EXPECT_EQ(ItemModel(item.itemId) == nullptr, item.itemClass == "dance") << item.itemId;
  }
}

TEST_F(ItemArt, EveryItemFindsItsPlaceOnEveryHeroThatItFits) {
  const std::pair<const char*, std::set<int>> groups[] = {
      {"hats", {0}}, {"misc", {1}}, {"face_and_back", {2, 3}}, {"shoulder_and_hip", {4, 5}}, {"weapons", {6, 7}}};
  for (const auto& [name, slots] : groups) {
    ContactSheet sheet(kHeroCount, {210, 260});
    for (const CatalogItem& item : state.allItems) {
      // An item without a slot becomes -1, which is in no group, and is passed over.
      if (!slots.contains(OutfitSlotOf(item.itemClass).value_or(-1))) continue;
      for (int id = 0; id < kHeroCount; ++id) {
        if (FitsHero(item, kHeroNamesById[id])) Photograph(sheet, item, static_cast<HeroId>(id));
      }
    }
    sheet.Save(fmt::format("items_{}", name));
  }
}

// Dressed as a bot can be, with a hat, a misc item and a weapon, in the heaviest that fit.
TEST_F(ItemArt, ADressedHeroStaysNearItsBudget) {
  constexpr int kBudget = 2500;
  for (int id = 0; id < kHeroCount; ++id) {
    const std::string name = "heroes/" + AssetNameOf(static_cast<HeroId>(id));
    const auto body = LoadAsset<Model>(name);
    // The hero's default hat is part of the body's count and is taken off again, since a helmet
    // stands in its place.
    const int ownHat = body->nodes.at(body->FindNode("default_hat")).mesh->TriangleCount();
    // Starts from the built-in weapon, so a hero whose catalog weapons are all lighter, or who has
    // none, is still counted with a weapon in hand. A class with no fitting item counts as 0.
    std::map<std::string, int> heaviest = {{"p_weapon", LoadAsset<Model>(name + "_weapon_0")->TriangleCount()}};
    for (const CatalogItem& item : state.allItems) {
      const auto model = FitsHero(item, kHeroNamesById[id]) ? ItemModel(item.itemId) : nullptr;
      if (model) heaviest[item.itemClass] = std::max(heaviest[item.itemClass], model->TriangleCount());
    }
    const int dressed = body->TriangleCount() - ownHat + heaviest["helmet"] + heaviest["misc"] + heaviest["p_weapon"];
    // A tenth over the budget is allowed: 2500 + 250 = 2750 triangles.
    EXPECT_LE(dressed, kBudget + kBudget / 10) << name;
  }
}

// The flash and the shot come from the built-in weapon's muzzle.
TEST(ItemArtInHand, EveryReplacementWeaponReachesToTheMuzzle) {
  constexpr float kLargestGap = 0.3f;
  const server::GameData data;
  ContactSheet sheet(4, {480, 270});
  for (const CatalogItem& item : data.Catalog()) {
    // Weapon slots come after the item slots, so the difference is the weapon's own index. Other
    // items, and those without a slot, come out negative and are skipped.
    const int weapon = OutfitSlotOf(item.itemClass).value_or(0) - kItemSlotCount;
    if (weapon < 0) continue;
    Playground game;
    game.StartMatch(kFirstMatchScene, {{*HeroNamed(item.tags[0]), weapon, {item.itemId}}}, false);
    // Makes this player's runtime the current one for the lookups below. It is declared after the
    // game and so ends before it.
    const Runtime::Scope scope(game[0].runtime);
    const Character& hero = *ArenaManager::instan->playerCharacter;
    hero.characterController->SwitchWeapon(weapon);
    game.Run(1);
    sheet.Add(game[0].runtime);

    Object& held = *hero.characterEquipment->defaultWeaponFPS[weapon];
    const Vec3 muzzle = held.Require("muzzle").Position();
    // Looks for the drawn vertex nearest to the muzzle, in world space. If nothing is drawn the
    // gap keeps its huge starting value and the check fails.
    float gap = std::numeric_limits<float>::max();
    for (const MeshRenderer* renderer : held.GetAllInChildren<MeshRenderer>()) {
      if (!renderer->IsEnabled()) continue;
      for (const Vertex& vertex : renderer->mesh->vertices) {
        gap = std::min(gap, Distance(renderer->object->ToWorld(vertex.position), muzzle));
      }
    }
    // Makes sure that the item really is in hand, or the gap would be measured on some other
    // weapon.
    EXPECT_EQ(hero.characterEquipment->weapons[weapon], item.itemId);
    EXPECT_LT(gap, kLargestGap) << item.itemId;
  }
  sheet.Save("items_first_person");
}

}  // namespace
}  // namespace windup::test
