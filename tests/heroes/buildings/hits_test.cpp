/*
 * Runs one test for each of the four buildings: a friend and then an enemy shoot it once, and its
 * health is compared on all three clients.
 */
#include "building_test.h"

namespace windup::test {
namespace {

constexpr int kEnemy = 1;
constexpr int kFriend = 2;
constexpr float kRange = 14;  // from the Engineer, who stands behind his building

struct EveryBuilding : BuildingTest, testing::WithParamInterface<const char*> {
  // One shot from so far along the lane at that client's copy.
  void ShootOnce(int player, int view) {
    Place(player, Along(kRange));
    AimAt(player, Copy(player, view)->object->Position() + kUp * 0.3f);
    HoldFire(player, 0.1f);
    game.Run(kLag);
  }
  float HealthOn(int client, int view) { return Copy(client, view)->health->currentHealth; }
};

TEST_P(EveryBuilding, TakesAnEnemyShotOnceOnEveryClientAndNoneFromItsTeam) {
  Begin(true);
  const int view = Build(GetParam());
  game.Run(kBuildTime);
  // The Engineer's copy gives the full health that every client is measured against, after the
  // building time has passed.
  const float full = HealthOn(0, view);
  ASSERT_GT(full, 0);

  ShootOnce(kFriend, view);
  for (const int client : {0, kEnemy, kFriend}) EXPECT_EQ(HealthOn(client, view), full) << "on client " << client;

  // Clears the spot at kRange, since ShootOnce puts the enemy in the same place.
  Place(kFriend, Along(-4));
  ShootOnce(kEnemy, view);
  const float shot = As(kEnemy).characterConfig.damage;
  // Exact equality shows that the shot counted once: a second count would leave full - 2 * shot.
  for (const int client : {0, kEnemy, kFriend}) {
    EXPECT_EQ(HealthOn(client, view), full - shot) << "on client " << client;
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryBuilding, testing::Values("Sentry", "Dispenser", "Entrance", "Exit"));

}  // namespace
}  // namespace windup::test
