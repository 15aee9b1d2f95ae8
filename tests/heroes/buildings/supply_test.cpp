/*
 * Checks what the supporting buildings give: health and ammunition from a dispenser, a ride from a
 * teleporter, and how its engineer mends one. Small lambdas put a player in place, let the game
 * run and measure the change, so each call also uses up match time that the waits around it allow
 * for.
 */
#include "building_test.h"
#include "platform/audio/mixer.h"

namespace windup::test {
namespace {

using DispenserTest = BuildingTest;
using TeleporterTest = BuildingTest;

TEST_F(DispenserTest, SuppliesItsTeamByItsLevelUntilItIsShotDown) {
  Begin(true);
  const int view = Build("Dispenser");
  const int fullReserve = As(2).characterController->inventorySize;
  // Starts from 50 health and returns what two seconds add. The health is set on the player's own
  // client.
  const auto gainIn100Steps = [&](int player) {
    As(player).healthController->currentHealth = 50;
    game.Run(2);
    return HealthOf(player) - 50;
  };
  for (const int player : {1, 2}) As(player).characterController->inventorySize = 0;
  Place(1, Along(7.6f));
  Place(2, Along(5.2f) + glm::cross(lane.direction, kUp) * 0.5f);
  EXPECT_EQ(gainIn100Steps(2), 0) << "before it is built";
  // The check above has already used two seconds of the building time.
  game.Run(kBuildTime - 2);

  EXPECT_EQ(gainIn100Steps(1), 0);
  EXPECT_EQ(As(1).characterController->inventorySize, 0);
  EXPECT_NEAR(gainIn100Steps(2), 5, 0.1f);
  EXPECT_EQ(As(2).characterController->inventorySize, fullReserve);

  const auto isPlaying = [](std::string_view sound) {
    return Current<Mixer>().IsPlaying(Sound(fmt::format("sounds/{}", sound)));
  };
  for (const auto& [gain, sound, other] : {std::tuple(7.5f, "dispenser_level_2", "dispenser_level_3"),
                                           std::tuple(10.f, "dispenser_level_3", "dispenser_level_2")}) {
    WrenchToUpgrade(view);
    game.Run(0.2f);
    EXPECT_TRUE(isPlaying(sound));
    EXPECT_FALSE(isPlaying(other));
    // Health is reset after the upgrade has begun, so one full second without gain shows that
    // supply pauses.
    As(2).healthController->currentHealth = 50;
    game.Run(1);
    EXPECT_EQ(HealthOf(2), 50) << "during an upgrade";
    game.Run(kUpgradeTime - 1);
    // At the top level one step gives 10 / 100 = 0.1, so the tolerance allows for one step more or
    // less.
    EXPECT_NEAR(gainIn100Steps(2), gain, 0.11f);
  }
  HoldFire(0, 2);
  EXPECT_TRUE(Copy(0, view)->IsWorking());
  EXPECT_FALSE(Engineer().GetCanBuild(kDispenser)) << "while one stands";

  ShootDown(view, 14);
  game.Run(kLag);
  EXPECT_EQ(gainIn100Steps(2), 0);
  game.Run(3.5f);
  EXPECT_FALSE(Copy(0, view));
  EXPECT_TRUE(Engineer().GetCanBuild(kDispenser));
}

TEST_F(TeleporterTest, CarriesItsTeamAfterTwoSecondsWhileBothEndsStand) {
  Begin(true);
  const int entranceView = Build("Entrance");
  const Vec3 entrance = Copy(0, entranceView)->object->Position();
  // Puts the player on the entrance, waits, and tells whether he is within one unit of the exit's
  // place at 21. Then it moves him off for 0.1 seconds, so that the next call starts with nobody
  // on the pad.
  const auto isCarried = [&](int player, float seconds) {
    Place(player, entrance + kUp * 0.5f);
    game.Run(seconds);
    const bool carried = Distance(As(player).object->Position(), Along(21)) < 1;
    Place(player, Along(player == 1 ? -2 : 1));
    game.Run(0.1f);
    return carried;
  };
  StandAt(14);
  game.Run(kBuildTime);
  EXPECT_FALSE(isCarried(2, 2.2f)) << "with no exit";
  EXPECT_FALSE(Copy<TeleportController>(2, entranceView)->arow->IsActive());

  const int exitView = Build("Exit");
  const Ref<Object> arrow = Copy<TeleportController>(2, entranceView)->arow;
  EXPECT_TRUE(arrow->IsActive());
  EXPECT_LT(AngleBetween(arrow->Forward(), lane.direction), 2);
  EXPECT_FALSE(isCarried(2, 2.2f)) << "while the exit is being built";
  // Together with the 2.3 seconds that isCarried took, this completes the exit.
  game.Run(2);
  EXPECT_FALSE(isCarried(1, 2.2f)) << "an enemy";
  EXPECT_FALSE(isCarried(2, 1.8f));
  // Two stays of 1.8 seconds make 3.6, which would be enough if the wait were kept after stepping
  // off.
  EXPECT_FALSE(isCarried(2, 1.8f)) << "the wait begins anew";
  EXPECT_TRUE(isCarried(2, 2.2f));

  ShootDown(exitView, 26);
  EXPECT_FALSE(isCarried(2, 2.2f)) << "to a wreck";
  // Lets the wreck vanish before the engineer builds another exit.
  game.Run(3.5f);
  Build("Exit");
  game.Run(kBuildTime);
  EXPECT_TRUE(isCarried(2, 2.2f)) << "to the new exit";
}

TEST_F(TeleporterTest, IsMendedByAnyHitOfItsEngineer) {
  Begin();
  const int view = Build("Entrance");
  game.Run(kBuildTime);
  Place(1, Along(14));
  AimAt(1, Along(7) + kUp * 0.3f);
  HoldFire(1, 0.1f);
  game.Run(kLag);
  const float hit = Hero(1).characterConfig.damage;
  EXPECT_EQ(Copy(0, view)->health->currentHealth, 216 - hit);

  Engineer().SwitchWeapon(1);
  AimAt(0, Along(7) + kUp * 0.3f);
  HoldFire(0, 0.1f);
  game.Run(kLag);
  // One hit of the second weapon gives back 3 * 24 / 5 = 14.4, on both copies. That is no exact
  // float, hence the looser comparison.
  for (const int player : {0, 1}) EXPECT_FLOAT_EQ(Copy(player, view)->health->currentHealth, 216 - hit + 3 * 24 / 5.f);
}

}  // namespace
}  // namespace windup::test
