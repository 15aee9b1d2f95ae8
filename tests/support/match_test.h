#pragma once

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/scene_ids.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "sim/playground.h"
#include "support/world_test.h"

namespace windup::test {

// The maps come as a browser's do from its site: each one's bundle is on its way for the first so many questions about
// it, of which a scene that waits for it asks one a frame, and shows how much of it has come.
AssetLibrary::Arrivals LateMaps(int questions);

// These act as that player of the game, and leave its current client as it was.
void Place(Playground& game, int player, Vec3 position);
void AimAt(Playground& game, int player, Vec3 point);
// Puts two players that far apart on open, level ground, each aiming at the other's chest, and lets it spread.
void FaceOff(Playground& game, int first, int second, float distance);

// Real clients in a real match. Player n has the player id n. `As(n)` makes that client the current one, and what
// follows looks through it:
//
//   Fight({{kScout, kRedTeam}, {kHeavy, kBlueTeam}});
//   FaceOff(0, 1, 10);
//   As(0).characterController->UITouchFireDown();
//   game.Run(1);
//   As(1);
//   EXPECT_LT(Hero(1).healthController->currentHealth, 300);
class MatchTest : public testing::Test {
 protected:
  explicit MatchTest(Playground::Settings settings = {}) : game(std::move(settings)) {}
  void TearDown() override { EXPECT_EQ(game.LoggedErrors(), expectedErrors); }

  // Up to the countdown, with no bots unless asked; the first client is the current one.
  void Gather(const std::vector<Playground::Seat>& seats, int scene = kFirstMatchScene, bool bots = false);
  // The same, into the battle at once.
  void Fight(const std::vector<Playground::Seat>& seats, int scene = kFirstMatchScene, bool bots = false);

  // Returns that player's own hero.
  Character& As(int player);
  // The current client's copy.
  static Character& Hero(int playerID);
  static float HealthOf(int playerID) { return Hero(playerID).healthController->currentHealth; }
  static ArenaManager& Arena() { return *ArenaManager::instan; }
  static GUIController& Display() { return *Arena().gUIController; }

  // These act as that player, and leave the current client as it was.
  void Place(int player, Vec3 position) { test::Place(game, player, position); }
  void AimAt(int player, Vec3 point) { test::AimAt(game, player, point); }
  void FaceOff(int first, int second, float distance) { test::FaceOff(game, first, second, distance); }
  // Holds fire for that long.
  void HoldFire(int player, float seconds);
  // Creates an object of this make on the first client, and returns it with the second client's copy.
  std::pair<Object&, Object&> CreateForBoth(const std::function<void(Object&)>& build, Vec3 position = kZero,
                                            Quat rotation = kNoRotation);

  Playground game;
  int expectedErrors = 0;

 private:
  std::optional<Runtime::Scope> current;
};

struct Lane {
  Vec3 start;
  Vec3 direction;
};

// A level stretch of the current client's map with nothing in the way.
Lane FindOpenLane(float length);

}  // namespace windup::test
