/*
 * Plays a three-player match in the impostor scene and checks the minimap, the name labels and
 * ghosts, the wear of a cage and the placing of a new one. SetUp starts the match, so players 0 to
 * 2 exist before a test body runs. The cage tests build their objects by hand, high above the
 * players, then let the game's clock run and read the outcome from the same components.
 */
#include "core/layers.h"
#include "core/tags.h"
#include "heroes/damage.h"
#include "heroes/ui_on_health_controller.h"
#include "modes/extras/cage_controller.h"
#include "modes/extras/check_cage.h"
#include "modes/impostor/minimap_impostor_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui.h"
#include "platform/world/world.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

constexpr Vec3 kOutOfTheWay{0, 200, 0};

class Impostor : public MatchTest {
 protected:
  void SetUp() override { Fight({kSoldier, kScout, kHeavy}, kImpostorScene, true); }

  static MinimapImpostorController& Minimap() { return *World::Current().Find<MinimapImpostorController>(); }

  // Borrows the health controller of the current client's player 0. Two calls put both cages on
  // the same spot, which the placing test relies on.
  static CageController& AddCage() {
    CageController& cage = NewObject("Cage", kOutOfTheWay).Add<CageController>();
    cage.object->Add<Collider>(SphereShape{2}, Collider::Kind::Trigger);
    cage.healthController = Hero(0).healthController;
    cage.healthFill = NewObject("Bar").Add<Image>();
    return cage;
  }
};

TEST_F(Impostor, TheMinimapFollowsTheHeroAndKeepsOneIconForEachId) {
  MinimapImpostorController& minimap = Minimap();
  minimap.ratio = 0.5f;
  minimap.offset = {10, 20, 0};
  Place(0, {4, 7, -6});
  game.Step();
  // World x and z become map x and y, halved and shifted: 4 * 0.5 + 10 = 12 and -6 * 0.5 + 20 =
  // 17. The height 7 plays no part.
  EXPECT_LT(Distance(minimap.mPos->LocalPosition(), {12, 17, 0}), 0.01f);

  // The icons are siblings of mPos, so one is taken off for mPos itself.
  const auto icons = [&] { return std::ranges::count_if(minimap.mPos->Parent()->Children(), &Object::IsActive) - 1; };
  minimap.InitATask({20, 0, 0}, "fuse");
  minimap.InitABomb({0, 0, 8}, "clock");
  // Uses an id that already has an icon, so the count must stay at 2.
  minimap.InitABomb({0, 0, 9}, "clock");
  EXPECT_EQ(icons(), 2);
  minimap.CompleteATask("fuse");
  // Completing an id twice must not take away the icon of "clock".
  minimap.CompleteATask("fuse");
  EXPECT_EQ(icons(), 1);
}

TEST_F(Impostor, PlayersWearTheirNamesAndComeBackAsGhostsWhoCannotDie) {
  EXPECT_EQ(MatchProperties::instance->characters.size(), 3u);
  EXPECT_TRUE(Hero(1).UIOnHead->txtName->object->IsShown());
  EXPECT_EQ(Hero(1).UIOnHead->txtName->text, "Player2");

  As(2).healthController->Death(2);
  game.Run(5.5f);
  // By now player 2 is back as a ghost, and this second death must leave no trace.
  As(2).healthController->Death(2);
  Place(0, {-6, 0, -16});
  Place(1, {-7, 0, -5});
  Place(2, {-1, 0, -6});
  for (const int player : {1, 2}) AimAt(player, {-6, 3, -16});
  AimAt(0, {-3, 3, 0});
  game.Run(1);

  As(0);
  // Read on client 0, so it tells how the others look to that player. Player 1 has not died and
  // serves as the contrast.
  const auto isSeeThrough = [](int player) {
    return Hero(player).characterMovement->TPS->Require("body").Get<MeshRenderer>()->materials[0].blend;
  };
  EXPECT_FALSE(Hero(2).death);
  EXPECT_TRUE(isSeeThrough(2));
  EXPECT_FALSE(isSeeThrough(1));
  SaveShot(game[0].runtime, "mode_impostor");
}

TEST_F(Impostor, ACageWearsOutByTimeByPausesAndByFriendlyShots) {
  CageController& cage = AddCage();
  cage.StartRoutine(cage.WaitFree());
  game.RunUntil([&] { return cage.currentHealth < 100; }, 1);
  EXPECT_FLOAT_EQ(cage.currentHealth, 99);
  EXPECT_EQ(cage.timeRemaining, 9);

  game[0].runtime.SetPaused(true);
  // Time passes on the clock while the client is paused, and the cage must still lose health for
  // it.
  game.clock.Advance(4);
  game[0].runtime.SetPaused(false);
  cage.isFree = true;
  game.Run(1);
  const float left = cage.currentHealth;
  EXPECT_NEAR(left, 54, 5.01f);  // the match clock has whole seconds only

  // Puts player 2 on the other team, so that just the 20 of player 1 may count and not the 7. With
  // 54 left, the bar would show (54 - 20) / 100 = 0.34.
  Hero(2).team = kBlueTeam;
  for (const auto& [shooter, damage] : {std::pair(1, 20.f), std::pair(2, 7.f)}) {
    Object& shot = NewObject("Shot", kOutOfTheWay);
    shot.tag = kBulletTag;
    shot.Add<Damage>().Arm(Hero(shooter), damage);
    shot.Add<Collider>(SphereShape{}, Collider::Kind::Trigger);
  }
  game.Run(0.2f);
  EXPECT_FLOAT_EQ(cage.healthFill->fillAmount, (left - 20) / 100);
}

TEST_F(Impostor, ANewCageIsShownOnlyOnceItIsClearOfOthers) {
  AddCage().object->tag = kCageTag;
  Object& prisoner = NewObject("Prisoner", kOutOfTheWay + kRight);
  CheckCage& placer = prisoner.Add<CheckCage>();
  placer.character = prisoner;
  placer.boxCollider = prisoner.Add<Collider>(BoxShape{}, Collider::Kind::Trigger);
  placer.cageController = AddCage();
  // Hidden first, so that its being shown later can be put down to the placer.
  placer.cageController->object->SetActive(false);

  placer.StartActive();
  ASSERT_TRUE(game.RunUntil([&] { return placer.cageController->object->IsShown(); }, 5));
  // The prisoner began at x = 1, inside the tagged cage's sphere of radius 2, and must have been
  // moved out past its edge.
  EXPECT_NEAR(prisoner.Position().x, 2.55f, 0.15f);
}

}  // namespace
}  // namespace windup::test
