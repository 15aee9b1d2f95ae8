/*
 * Plays an Engineer who works the build menu by keys and by taps, and checks what the menu, the
 * blueprint and the finished buildings show. The tests rest on the fixture's lane: the Engineer
 * stands at a distance along it, looks ahead, and the blueprint appears in front of him. Game time
 * moves only when a test runs it, so the waits between steps decide which cooldown or building
 * stage is seen. Pictures are saved along the way.
 */
#include "building_test.h"
#include "core/layers.h"
#include "core/text.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui.h"
#include "support/contact_sheet.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using BuildMenuTest = BuildingTest;

TEST_F(BuildMenuTest, IsWorkedByKeysAndCountsEachSlotDownOnItsOwn) {
  Begin();
  const FunctionPanelController& menu = *Display().functionPanel;
  // Lets 0.3 seconds pass after each key, so the game has handled one before the next arrives; the
  // countdowns below depend on this too.
  const auto hit = [&](std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      hands->Hit(key);
      game.Run(0.3f);
    }
  };
  hit({Key::E, Key::Digit3, Key::Q});
  EXPECT_EQ(Engineer().currentWeapon, 0);
  EXPECT_TRUE(menu.optionPanel->IsShown()) << "cancelling a blueprint goes back to the choices";
  EXPECT_FALSE(Engineer().blueprintControllers[kSentry]->object->IsActive());
  hit({Key::Digit3, Key::F});
  const Ref<SentryController> first = Engineer().sentry;
  ASSERT_TRUE(first);
  EXPECT_FALSE(menu.object->IsActive());

  StandAt(10);
  game.Run(2);
  hit({Key::E, Key::Digit6, Key::F, Key::E, Key::Digit3});
  EXPECT_TRUE(menu.optionPanel->IsShown()) << "the sentry is still cooling down";
  // The sentry was placed about 3.3 seconds before the dispenser (0.3 + 0.4 + 2 + 0.3 + 0.3), so
  // their countdowns stand three apart, at 6 and 9.
  EXPECT_EQ(menu.txtColldowns[kSentry]->text, "6");
  EXPECT_EQ(menu.txtColldowns[kDispenser]->text, "9");
  SaveShot(game[0].runtime, "build_menu");
  SaveShot(game[0].runtime, "build_menu_4_3", {1024, 768});

  game.Run(6);
  EXPECT_EQ(menu.txtColldowns[kSentry]->text, "-");
  StandAt(18);
  // The menu is still open from the last E, so the digit alone chooses the sentry.
  hit({Key::Digit3, Key::F});
  EXPECT_TRUE(first && Engineer().sentry != first) << "a second sentry beside the first";

  // Dies with a blueprint in hand, which must take away both the menu and the blueprint.
  hit({Key::E, Key::Digit4});
  Hero(0).healthController->Death(1);
  game.Run(0.1f);
  EXPECT_FALSE(menu.object->IsActive());
  EXPECT_FALSE(Engineer().blueprintControllers[kTeleportEnter]->object->IsActive());
}

TEST_F(BuildMenuTest, RefusesUnfitSpots) {
  Begin();
  hands->Hit(Key::E);
  game.Run(kLag);
  hands->Tap("BuildMenu/Sentry");
  const BlueprintController& blueprint = *Engineer().blueprintControllers[kSentry];
  // The way from the middle of the spot, 5.2 along the lane, to one of the blueprint's drawn
  // points. The step below is centred 1.3 times as far out, away from the middle.
  const Vec3 corner = Flattened(blueprint.drawnPoints[0]->Position() - Along(5.2f));
  const struct {
    const char* name;
    Vec3 centre;
    Vec3 size;
    Layer layer;
  } kObstacles[] = {
      {"a wall between", Along(2.5f), {0.6f, 8, 0.6f}, kWallLayer},
      {"a step under a corner", Along(5.2f) + corner * 1.3f, {1.2f, 2, 1.2f}, kGroundLayer},
      {"a teleporter's pad", Along(5.2f), {2, 0.76f, 2}, kTeleportLayer},
      {"a post in the middle", Along(5.2f), {0.3f, 6, 0.3f}, kGroundLayer},
  };
  for (const auto& each : kObstacles) {
    game.Run(0.1f);
    // Shows that the spot is fit again once the last obstacle is gone, so a refusal can only come
    // from the new one.
    EXPECT_FALSE(blueprint.reject) << "before " << each.name;
    Object& obstacle = NewObject(each.name, each.centre);
    obstacle.SetLayer(each.layer);
    obstacle.Add<Collider>(BoxShape{each.size},
                           each.layer == kGroundLayer ? Collider::Kind::Scenery : Collider::Kind::Solid);
    game.Run(0.1f);
    hands->Tap("BuildMenu/Build");
    EXPECT_FALSE(Engineer().sentry) << each.name;
    if (each.layer == kWallLayer) SaveShot(game[0].runtime, "blueprint_unfit");
    Destroy(obstacle);
  }
  game.Run(kLag);
  SaveShot(game[0].runtime, "blueprint_fit");
  Place(0, Along(0) + kUp * 6.f);
  game.Run(0.1f);
  EXPECT_TRUE(blueprint.reject) << "in the air";
}

// Also leaves a picture of each building's life.
TEST_F(BuildMenuTest, DescribesTheBuildingInSight) {
  Begin(false, kBlueTeam);
  ContactSheet sheet(4, {480, 270});
  // Runs the game first and then takes the picture; film(0) takes one without letting time pass.
  const auto film = [&](float seconds) {
    game.Run(seconds);
    sheet.Add(game[0].runtime);
  };
  for (const char* choice : {"Sentry", "Dispenser"}) {
    const int view = Build(choice);
    for (int frame = 0; frame < 3; ++frame) film(0.9f);
    game.Run(1.5f);
    int level = 0;
    // Health at levels 1 to 3. The first pass skips the upgrade because level is still 0, and the
    // name of the shot raises it, giving building_sentry_1 to building_sentry_3.
    for (const char* health : {"150/180", "180/216", "216/216"}) {
      if (level > 0) {
        WrenchToUpgrade(view);
        game.Run(kUpgradeTime + 0.5f);
      }
      EXPECT_EQ(hands->Read("BuildingInfo"), Hero(0).characterName + " " + health);
      SaveShot(game[0].runtime, fmt::format("building_{}_{}", LowerCase(choice), ++level));
      film(0);
    }
    Copy(0, view)->health->Death(1);
    // Pictures at 0.3 and 1.8 seconds after the death; the text must be gone 4 seconds later.
    film(0.3f);
    film(1.5f);
    game.Run(4);
    EXPECT_FALSE(hands->Find("BuildingInfo"));
  }
  Build("Entrance");
  for (int frame = 0; frame < 3; ++frame) film(1);
  // Moves 10 along the lane so that the exit does not land on the entrance.
  StandAt(10);
  Build("Exit");
  StandAt(0);
  film(kBuildTime + 3);
  Place(0, Along(2));
  AimAt(0, Along(7) + kUp * 0.8f);
  game.Run(0.6f);
  EXPECT_TRUE(hands->Sees("216/216"));
  SaveShot(game[0].runtime, "building_teleporters");
  sheet.Save("building_lives");
}

}  // namespace
}  // namespace windup::test
