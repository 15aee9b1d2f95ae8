/*
 * Plays whole journeys from the lobby through a match and back home, with real screens, scenes and
 * an in-memory backend. One player signs up, plays two matches and restarts on the same data;
 * three friends share a room and a match. After a match, the keys and score at home are checked
 * against the backend.
 */
#include <gmock/gmock.h>

#include "core/match/match_properties.h"
#include "core/state/game_manager_all.h"
#include "heroes/character.h"
#include "platform/storage/temp_folder.h"
#include "support/lobby_test.h"

namespace windup::test {
namespace {

using testing::HasSubstr;

// The game as its players meet it: nothing here touches a client but through pointer, key and text events.
class WholeRoad : public LobbyTest {
 protected:
  // Has to stay above the match time of 15 set below, or CollectAndGoHome would give up while the
  // match still runs.
  static constexpr float kLongestMatch = 90;  // seconds

  WholeRoad() : LobbyTest(R"({"match_time": 15, "match_time_5": 15})") {}

  // A failed ASSERT ends just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE. The
  // sign-in at the end gives the test a session for asking the backend about the new account.
  void SignUp(Visitor& visitor, const std::string& name) {
    TapWhenThere(visitor, "Privacy/Accept");
    TapWhenThere(visitor, "ToSignUp");
    visitor.hands.Type("Username", name);
    visitor.hands.Type("Password", MemoryBackend::kPassword);
    visitor.hands.Type("Confirmation", MemoryBackend::kPassword);
    visitor.hands.Tap("Register");
    ASSERT_TRUE(RunUntilHome(visitor));
    visitor.session = game.backend.SignIn(name);
  }

  // Closes whatever greets a player at home.
  void DismissPanels(Visitor& visitor) {
    // Stops after four panels, so that one which will not close fails a later step instead of
    // hanging the test.
    for (int panel = 0; panel < 4 && !visitor.hands.CanPress("Friends"); ++panel) {
      visitor.hands.Hit(Key::Escape);
      Settle();
    }
  }

  void CollectAndGoHome(Visitor& visitor) {
    TapWhenThere(visitor, "Collect", kLongestMatch);
    TapWhenThere(visitor, "CrateQuestion/No");
    TapWhenThere(visitor, "Board/Home");
    // The medal scene may want an OK first or offer GoHome at once; the wait ends on whichever
    // comes.
    game.RunUntil([&] { return visitor.hands.CanPress("GoHome") || visitor.hands.CanPress("OK"); }, 15);
    EXPECT_EQ(visitor.runtime.Get<Scenes>().ActiveName(), kMedalScene);
    if (visitor.hands.CanPress("OK")) visitor.hands.Tap("OK");
    TapWhenThere(visitor, "GoHome");
    ASSERT_TRUE(RunUntilHome(visitor));
    DismissPanels(visitor);
  }

  int CoinsOnServer(Visitor& visitor) {
    return game.backend.InventoryOf(visitor.session).balances.at(protocol::kIronKeys);
  }

  // Returns the score.
  int ExpectHomeAgreesWithServer(Visitor& visitor) {
    As(visitor);
    const int score =
        game.backend.Do(visitor.session, protocol::GetStatisticCall{protocol::kScoreStatistic}).at(0).value;
    EXPECT_EQ(visitor.hands.Read("IronKeys"), std::to_string(CoinsOnServer(visitor)));
    EXPECT_EQ(GameManagerAll::instan->user.score, score);
    return score;
  }
};

TEST_F(WholeRoad, FromSignUpThroughTwoMatchesToARestart) {
  const TempFolder folder;
  Visitor& ann = AddDevice({.dataFolder = folder.Path()});
  Start(ann);
  ASSERT_NO_FATAL_FAILURE(SignUp(ann, "Annie"));
  Tap(ann, {"FirstTime/OK"});
  DismissPanels(ann);
  Tap(ann, {"Heroes", "Classes/Heavy", "Choose"});
  const int coinsAtFirst = CoinsOnServer(ann);

  int score = 0;
  for (int match = 0; match < 2; ++match) {
    Tap(ann, {"Play", "StartWithBots"});
    ASSERT_TRUE(RunUntilHeroes());
    EXPECT_EQ(ArenaManager::instan->playerCharacter->heroID, kHeavy);
    ASSERT_TRUE(game.RunUntilBattle());
    EXPECT_EQ(MatchProperties::instance->characters.size(), 10u);
    ASSERT_NO_FATAL_FAILURE(CollectAndGoHome(ann));
    // std::exchange stores the new score and hands back the one before: 0 on the first turn, the
    // first match's total on the second.
    const int before = std::exchange(score, ExpectHomeAgreesWithServer(ann));
    EXPECT_GE(score, before + 50);
    // Iron keys rise by one for each point of score, so the total score accounts for the whole
    // gain since before the first match.
    EXPECT_EQ(CoinsOnServer(ann), coinsAtFirst + score);
  }

  ann.player.running = false;
  // The same data folder makes this the first device restarted. Nobody signs up again, so name,
  // score and class must come from what was saved or from the backend.
  Visitor& again = AddDevice({.dataFolder = folder.Path()});
  again.session = ann.session;
  Launch(again);
  EXPECT_THAT(again.hands.Read("Profile"), HasSubstr("Annie"));
  EXPECT_EQ(ExpectHomeAgreesWithServer(again), score);
  EXPECT_EQ(GameManagerAll::instan->user.character_use, kHeavy);
}

TEST_F(WholeRoad, ThreeFriendsMeetInARoomPlayAndGoHome) {
  Visitor& ann = Arrive("Annie");
  Visitor& bob = Arrive("Bobby");
  Visitor& carla = Arrive("Carla");
  Host(ann, "4");
  Join(bob);
  // Changed between the two joins: Bobby is in the room already, and Carla must be shown the new
  // mode as she comes in.
  Tap(ann, {"ChangeMode", "King of the Hill", "Dollhouse", "MapChooser/Confirm"});
  Join(carla);
  EXPECT_THAT(carla.hands.Read("ChangeMode"), HasSubstr("King of the hill\n(Dollhouse)"));

  ann.hands.Choose("Team", "Blue");
  bob.hands.Choose("Team", "Red");
  carla.hands.Choose("Team", "Blue");
  Tap(bob, {"ChangeClass", "Classes/Medic", "Choose"});
  Tap(carla, {"ChangeClass", "Classes/Pyro", "Choose"});
  bob.hands.Type("Composer/Message", "Two against one? I'll take the bots!");
  Tap(bob, {"Send", "Ready"});
  SaveShots(carla, "room_guest");
  Tap(carla, {"Ready"});
  Tap(ann, {"Ready"});
  SaveShots(ann, "room_owner");
  Tap(ann, {"Start"});

  ASSERT_TRUE(RunUntilHeroes());
  ASSERT_TRUE(game.RunUntilBattle());
  const std::tuple<Visitor&, HeroId, int> players[] = {
      {ann, kScout, kBlueTeam}, {bob, kMedic, kRedTeam}, {carla, kPyro, kBlueTeam}};
  for (const auto& [visitor, hero, team] : players) {
    As(visitor);
    EXPECT_EQ(SceneOf(visitor), kFirstMatchScene + 8);
    EXPECT_EQ(ArenaManager::instan->playerCharacter->heroID, hero);
    EXPECT_EQ(ArenaManager::instan->playerCharacter->team, team);
    // Three players still make a match of ten, so seven heroes are not theirs.
    EXPECT_EQ(MatchProperties::instance->characters.size(), 10u);
  }
  for (Visitor* visitor : {&ann, &bob, &carla}) {
    ASSERT_NO_FATAL_FAILURE(CollectAndGoHome(*visitor));
    EXPECT_GE(ExpectHomeAgreesWithServer(*visitor), 50);
    Tap(*visitor, {"Friends"});
    EXPECT_TRUE(visitor->hands.CanPress("NewRoom"));
  }
}

}  // namespace
}  // namespace windup::test
