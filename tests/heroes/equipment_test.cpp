/*
 * Checks what heroes wear, in a running match and on a preview stand. Both halves judge by what is
 * drawn: the triangles under a named node are compared with those of the model that should hang
 * there, so a piece that is missing, doubled or left over changes the sum. The match cases look
 * through several clients, while the stand cases edit the catalogue and the user's items directly
 * and then dress a single hero.
 */
#include "content/heroes/wardrobe.h"
#include "core/state/game_manager_all.h"
#include "heroes/extras/bone_follow.h"
#include "platform/assets/assets.h"
#include "platform/render/add_model.h"
#include "platform/render/mesh_renderer.h"
#include "server/backend/game_data.h"
#include "support/match_test.h"

namespace windup::test {
namespace {

using testing::Each, testing::IsEmpty, testing::Not;

// Keeps the renderers that are enabled and whose object is shown, so hidden pieces do not count in
// the sums below.
std::vector<MeshRenderer*> DrawnIn(Object& tree) {
  std::vector<MeshRenderer*> drawn = tree.GetAllInChildren<MeshRenderer>();
  std::erase_if(drawn, [](MeshRenderer* renderer) { return !renderer->IsEnabled() || !renderer->object->IsShown(); });
  return drawn;
}

int TrianglesIn(Object& tree) {
  int triangles = 0;
  for (const MeshRenderer* renderer : DrawnIn(tree)) triangles += renderer->mesh->TriangleCount();
  return triangles;
}

int TrianglesOf(const std::string& model) { return LoadAsset<Model>(model)->TriangleCount(); }

// Collects the colour of each drawn material that is named "team".
std::vector<Color> TeamColoursIn(Object& tree) {
  std::vector<Color> colours;
  for (const MeshRenderer* renderer : DrawnIn(tree)) {
    for (const Material& material : renderer->materials) {
      if (material.name == "team") colours.push_back(material.color);
    }
  }
  return colours;
}

using Outfits = MatchTest;

TEST_F(Outfits, AreSeenInTeamColourByTheOthersAndByALateJoiner) {
  Fight({{kScout, kBlueTeam, {"party_hat", "bow_tie", "", "", "balloon", "", "trumpet_popper"}}, {kHeavy, kRedTeam}});
  game.JoinLate(kFirstMatchScene, {kSpy});
  game.Run(1);

  for (const int viewer : {1, 2}) {
    SCOPED_TRACE(viewer);
    As(viewer);
    Object& body = *Hero(0).characterMovement->TPS;
    EXPECT_EQ(TrianglesIn(body.Require("hat")), TrianglesOf("items/party_hat"));
    EXPECT_EQ(TrianglesIn(body.Require("shoulder")), TrianglesOf("items/balloon"));
    EXPECT_EQ(TrianglesIn(body.Require("grip")), TrianglesOf("items/trumpet_popper"));
    EXPECT_EQ(TrianglesIn(body.Require("throat")), 0) << "the bow tie is not for the Scout";
    // Each also holds for an empty list, so the check for at least one team material has to stand
    // beside it.
    EXPECT_THAT(TeamColoursIn(body), testing::AllOf(Not(IsEmpty()), Each(kTeamColors[kBlueTeam])));
  }
}

TEST_F(Outfits, AReplacementWeaponShowsOnlyInHandAndTheCloakHidesTheRest) {
  Fight(
      {{kSpy, kRedTeam, {"top_hat", "bow_tie", "", "", "", "", "quill_dagger", "water_pistol"}}, {kHeavy, kBlueTeam}});
  // The arms hang at the same place as the weapon, so their triangles are taken off to leave the
  // weapon alone. The owner sees the fine model and the others the plain one.
  const auto inOwnHand = [&] { return TrianglesIn(*As(0).camFPSPos) - TrianglesOf("heroes/spy_arms"); };
  const auto seenOn = [&](const char* node) {
    As(1);
    return TrianglesIn(Hero(0).characterMovement->TPS->Require(node));
  };
  EXPECT_EQ(inOwnHand(), TrianglesOf("items/water_pistol_fine"));
  EXPECT_EQ(seenOn("grip"), TrianglesOf("items/water_pistol"));

  FaceOff(0, 1, 10);
  As(0).characterController->UITouchFireDown();
  EXPECT_TRUE(game.RunUntil([&] { return As(0).characterController->muzzle->IsShown(); }, 1));
  As(0).characterController->UITouchFireUp();
  game.Run(0.5f);
  EXPECT_LT(HealthOf(1), Hero(1).characterStat->maxHealth);

  As(0).characterController->Ultimate();
  game.Run(0.5f);
  EXPECT_EQ(inOwnHand(), TrianglesOf("items/quill_dagger_fine"));
  EXPECT_EQ(seenOn("grip"), TrianglesOf("items/quill_dagger"));
  EXPECT_EQ(seenOn("hat") + seenOn("throat"), 0);
  // The last seenOn left client 1 current, so this looks at the enemy's view of the Spy. What is
  // still drawn there must be see-through.
  for (const MeshRenderer* renderer : DrawnIn(*Hero(0).object)) EXPECT_TRUE(renderer->materials[0].blend);

  As(0).characterController->FinishUltimate();
  game.Run(0.5f);
  EXPECT_EQ(seenOn("hat"), TrianglesOf("items/top_hat"));
  EXPECT_EQ(seenOn("throat"), TrianglesOf("items/bow_tie"));
}

TEST_F(Outfits, BotsDressThemselvesAlikeOnEveryClient) {
  Fight({{kScout}, {kHeavy}}, kFirstMatchScene, true);
  game.Run(1);
  const auto wornByBots = [&](int viewer) {
    As(viewer);
    // Keyed by player id, so the order in which a client lists its heroes does not matter.
    std::map<int, std::array<std::string, 3>> worn;
    for (const Ref<Character>& hero : MatchProperties::instance->characters) {
      const CharacterEquipment& equipment = *hero->characterEquipment;
      if (hero->IsBot())
        worn[hero->playerID] = {equipment.slotItemID[0], equipment.slotItemID[1], equipment.weapons[0]};
    }
    return worn;
  };
  const auto worn = wornByBots(0);
  EXPECT_EQ(worn, wornByBots(1));

  int pieces = 0;
  // Each bot has three places, and an empty string is a bare one: a hat alone gives 3 - 2 = 1.
  for (const auto& [id, items] : worn) pieces += 3 - static_cast<int>(std::ranges::count(items, ""));
  EXPECT_EQ(worn.size(), 8);
  EXPECT_GE(pieces, 2);
  EXPECT_LE(pieces, 16);
}

// Dresses a previewed hero without a match. The members at the end are initialised before the
// constructor's body runs, so state exists when the catalogue is put into it.
struct Stand : WorldTest {
  Stand() { state.allItems = server::GameData().Catalog(); }

  // The step gives the preview its first frame before a test changes the outfit.
  CharacterEquipment& Show(HeroId hero) {
    CharacterEquipment& equipment = AddHeroPreview(stand, hero);
    Step();
    return equipment;
  }
  // The id must be in the catalogue, as the result of the search is not checked. The reference
  // holds until allItems grows.
  protocol::CatalogItem& Entry(std::string_view id) {
    return *std::ranges::find(state.allItems, id, &protocol::CatalogItem::itemId);
  }

  GameManagerAll& state = NewObject("state").Add<GameManagerAll>();
  Object& stand = NewObject("stand");
};

TEST_F(Stand, SkipsWhatCannotBeWornWithALogLineAndKeepsWhatIsOn) {
  CharacterEquipment& hero = Show(kSpy);
  hero.Equip("top_hat", kRedTeam);
  const int triangles = TrianglesIn(stand);

  // Besides unknown words, the list tries numbers outside the slots, an empty class and a number
  // too large for a 32-bit int. The same entry is changed each time, and the newest log line must
  // name its class.
  for (const char* itemClass : {"medal", "socks", "6", "-1", "", "99999999999"}) {
    Entry("party_hat").itemClass = itemClass;
    hero.Equip("party_hat", kRedTeam);
    EXPECT_THAT(runtime.log.RecentLines().back().text, testing::EndsWith(fmt::format("its class is {}", itemClass)));
  }
  hero.EquipItem("teacup_hat", kRedTeam, 6);
  EXPECT_TRUE(runtime.log.Mentions("no slot 6"));
  hero.EquipWeapon("quill_dagger", kRedTeam, 2);
  EXPECT_TRUE(runtime.log.Mentions("no slot 2"));
  // These classes are valid, but no model exists for the new ids, so the failure comes at a later
  // stage than above.
  for (const char* itemClass : {"helmet", "p_weapon"}) {
    state.allItems.push_back({.itemId = fmt::format("unmade_{}", itemClass), .itemClass = itemClass, .tags = {"All"}});
    hero.Equip(state.allItems.back().itemId, kRedTeam);
    EXPECT_TRUE(runtime.log.Mentions(fmt::format("unmade_{} has no model", itemClass)));
  }
  for (const char* id : {"0_dance", "acorn_cap", "unknown"}) hero.Equip(id, kRedTeam);
  // These lie just outside the indices in use and must leave the outfit alone.
  for (const int index : {-1, 8}) hero.UnEquip(index);

  Step();
  EXPECT_EQ(TrianglesIn(stand), triangles);
  EXPECT_EQ(hero.slotItemID[0], "top_hat");
}

TEST_F(Stand, WhatWasOnlyTriedOnComesOffWithoutATrace) {
  CharacterEquipment& hero = Show(kSniper);
  const auto objectCount = [&] {
    int count = 0;
    stand.ForEachInTree([&](Object&) { ++count; });
    return count;
  };
  const int triangles = TrianglesIn(stand);
  const int objects = objectCount();

  // The second hat and the second weapon replace the first, and the pinwheel put on twice must
  // hang there once.
  for (const char* id :
       {"party_hat", "top_hat", "round_glasses", "pinwheel", "pinwheel", "kaleidoscope_rifle", "candy_cane_bow"}) {
    hero.Equip(id, kBlueTeam);
  }
  Step();
  EXPECT_EQ(TrianglesIn(stand.Require("hat")), TrianglesOf("items/top_hat_fine"));
  EXPECT_EQ(TrianglesIn(stand.Require("shoulder")), TrianglesOf("items/pinwheel_fine"));
  EXPECT_EQ(TrianglesIn(stand.Require("grip")), TrianglesOf("items/candy_cane_bow_fine"));
  EXPECT_EQ(hero.animator->GetInteger("Weapon"), 1);

  // Of everything tried on, the user owns just the top hat, so the rest has to come off and the
  // Sniper's own weapon has to return.
  state.user.userItems = {{.itemId = "top_hat"}};
  hero.CheckBoughtAndUnEquipt();
  hero.OnBackShop();
  // The inner parentheses keep the macro from splitting at the comma in the template arguments.
  // The slots not listed are empty strings.
  EXPECT_EQ(hero.slotItemID, (std::array<std::string, kItemSlotCount>{"top_hat"}));
  EXPECT_EQ(TrianglesIn(stand.Require("grip")), TrianglesOf("heroes/sniper_weapon_0_fine"));
  EXPECT_EQ(hero.animator->GetInteger("Weapon"), 0);

  hero.UnEquip(0);
  hero.UnEquip(7);
  Step();
  EXPECT_EQ(TrianglesIn(stand), triangles);
  // Triangles cannot show leftovers that are hidden or have no mesh, so the objects are counted
  // too.
  EXPECT_EQ(objectCount(), objects);
}

TEST_F(Stand, AReplacementsBarrelsSpinThoughItWasPutOnAfterTheFirstFrame) {
  CharacterEquipment& hero = Show(kHeavy);
  hero.Equip("popcorn_cranker", kRedTeam);
  hero.animator->SetBool("Shoot", true);
  Run(1.5f);

  const auto drawn = DrawnIn(stand.Require("barrels"));
  // One drawn renderer means that the replaced barrels are not drawn beside the new ones.
  ASSERT_EQ(drawn.size(), 1);
  // Measured relative to the grip, so that the sway of the arm does not pass for a spin.
  const auto upInGrip = [&] { return glm::inverse(stand.Require("grip").Rotation()) * drawn[0]->object->Up(); };
  const Vec3 before = upInGrip();
  Step();
  EXPECT_GT(AngleBetween(before, upInGrip()), 5);
}

TEST_F(Stand, BoneFollowBindsBonesByNameAndLeavesTheOthers) {
  Object& figure = AddModel(stand, "heroes/scout");
  Object& cape = Instantiate({"cape", [&](Object& root) {
                                root.AddChild("chest", kUp).AddChild("clasp", kForward);
                                BoneFollow& follow = root.Add<BoneFollow>();
                                follow.m_bone = root;
                                follow.copyFromRootBone = figure;
                              }});
  // The chest has a namesake in the figure and gives way to it. The clasp has none, so it moves
  // over and keeps its offset of one unit forward from the chest. No frame runs in between, so the
  // binding happens while the cape is made.
  EXPECT_EQ(cape.ChildCount(), 0);
  EXPECT_THAT(figure.Require("clasp").Position(), IsNear(figure.Require("chest").Position() + kForward, 1e-4f));
}

}  // namespace
}  // namespace windup::test
