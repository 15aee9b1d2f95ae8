/*
 * Follows the ways out of a match, from its end, from quitting and from a lost connection to the
 * next scene. Most steps take time, so the tests wait until a control can be pressed, then tap it
 * and look for what follows. Adverts have to be started by a test that wants them shown, and
 * without that the screens must cope with having none.
 */
#include "display_test.h"
#include "frontend/ads_manager.h"
#include "platform/realtime/realtime.h"

// The ways out of a match: its end, quitting, and a lost connection.
namespace windup::test {
namespace {

struct Leaving : DisplayTest {
  Leaving() : DisplayTest({.touchScreen = true}) {}

  // False if the control cannot be pressed before the time is up, so callers assert on it before
  // they tap.
  bool WaitFor(std::string_view control, float longest) {
    return game.RunUntil([&] { return Me().CanPress(control); }, longest);
  }
  static void StartAdverts() {
    // Stored before the adverts start, so that they find the question of privacy already answered.
    Stored().SetInt(Adverts::kPrivacyAnswered, 1);
    AdsManager::instan->StartInitAds();
  }
  bool LoadsScene(std::string_view control, std::string_view name, float longest) {
    const Ref<ArenaManager> arena = Arena();
    Me().Tap(control);
    // The old arena must be gone before the name is read, or the name could still be that of the
    // match.
    return game.RunUntil([&] { return !arena; }, longest) && Current<Scenes>().ActiveName() == name;
  }
};

TEST_F(Leaving, TheEndLeadsThroughCoinsAndCratesToTheMedals) {
  Fight({{kScout, kRedTeam}, {kHeavy, kBlueTeam}}, kFirstMatchScene, true);
  StartAdverts();
  game.Run(35);
  Me().Tap("OpenBoard");
  game.Run(0.4f);
  Shoot("board");
  // Board and settings are left open on purpose: the end of the match has to clear them away.
  Me().Tap("OpenSettings");
  const User& user = GameManagerAll::instan->user;
  // Copies from before the end. The user is held by reference, so later reads show what has been
  // added since.
  const int coins = user.coin, crates = user.box;

  Arena().BeginEndGame();
  game.Run(3.5f);
  // Seen from the red team, which the first player belongs to: 3 against 5 gives -2 and
  // "Defeated".
  const int lead =
      MatchProperties::instance->GetTeamScore(kRedTeam) - MatchProperties::instance->GetTeamScore(kBlueTeam);
  EXPECT_EQ(Me().Read("Result"), lead == 0 ? "Match Draw" : lead > 0 ? "Victory" : "Defeated");
  EXPECT_FALSE(Me().Find("Settings") || Me().Find("Board/Close") || Me().CanPress("Quit"));
  ShootEveryShape("result");

  ASSERT_TRUE(WaitFor("Collect", 4));
  game.Run(1.5f);
  // The screen shows what this match earned, not the player's total.
  EXPECT_EQ(Me().Read("Coins/Amount"), std::to_string(user.coin - coins));
  Shoot("coins");
  Me().Tap("Collect");
  game.Run(0.4f);
  Shoot("crate_offer");
  Me().Tap("CrateQuestion/No");
  ASSERT_TRUE(WaitFor("Home", 3));
  // The match is left before the way home is taken, while the offers are still on the screen.
  EXPECT_FALSE(Current<Realtime>().IsConnected());
  game.Run(0.4f);
  Shoot("going_home");

  // Each advert watched adds one crate, and after the last one allowed the offer itself is gone.
  for (int crate = 1; crate <= GameManagerAll::instan->numberBoxCanGetEndgame; ++crate) {
    Me().Tap("CrateOffer");
    Me().Tap("Watch");
    // Lets the advert run until it can be closed.
    game.Run(11);
    Me().Tap("Advert/Close");
    ASSERT_TRUE(WaitFor("CrateReceived/Ok", 2));
    EXPECT_EQ(user.box, crates + crate);
    Me().Tap("CrateReceived/Ok");
  }
  EXPECT_FALSE(Me().Find("CrateOffer"));
  EXPECT_TRUE(LoadsScene("Home", kMedalScene, 2));
}

TEST_F(Leaving, AnAdvertThatCannotBeShownCostsNoAttempt) {
  Fight({kScout});
  // With a single attempt, a failed advert that counted would leave no offer to tap again. Adverts
  // are not started in this test, so none can be shown.
  GameManagerAll::instan->numberBoxCanGetEndgame = 1;
  Arena().BeginEndGame();
  ASSERT_TRUE(WaitFor("Collect", 7));
  Me().Tap("Collect");
  Me().Tap("Watch");
  ASSERT_TRUE(WaitFor("NoAdvert/Ok", 1));
  Me().Tap("NoAdvert/Ok");
  Me().Tap("CrateOffer");
  EXPECT_TRUE(Me().CanPress("Watch"));
}

TEST_F(Leaving, AFailedCreditStillLeavesTheWayHome) {
  Fight({kScout});
  // Set before the end, so that the very call that credits the coins fails. Home must then come up
  // without a Collect to tap.
  game[0].backendLink->Fail("AddCoinEndGame");
  Arena().BeginEndGame();
  EXPECT_TRUE(WaitFor("Home", 9));
  EXPECT_FALSE(Me().Find("Coins"));
}

TEST_F(Leaving, ABannedPlayerSeesAnAdvertEvenWhenTheyAreOff) {
  Fight({kScout});
  StartAdverts();
  // With QC at 0, the ban is what brings the advert.
  GameManagerAll::instan->QC = 0;
  GameManagerAll::instan->user.ban = 1;
  Arena().BeginEndGame();
  game.Run(3.5f);
  EXPECT_TRUE(Current<Adverts>().IsShowing());
  EXPECT_FALSE(Me().Find("Donate"));
}

TEST_F(Leaving, QuittingAsksFirst) {
  Fight({kScout, kHeavy});
  StartAdverts();
  GameManagerAll::instan->QC = 1;
  Me().Tap("Quit");
  game.Run(0.4f);
  Shoot("quit");
  Me().Tap("Stay");
  EXPECT_TRUE(Current<Realtime>().IsConnected() && Me().CanPress("Fire"));

  Me().Tap("Quit");
  EXPECT_TRUE(LoadsScene("Leave", "Home", 4));
  EXPECT_TRUE(Current<Adverts>().IsShowing());
  As(1);
  // The other client has to see the player leave, which leaves itself as the one still there.
  EXPECT_EQ(Current<Realtime>().PlayerCount(), 1);
}

TEST_F(Leaving, AfterALostConnectionTheMatchGoesOnOffline) {
  Fight({{kScout, kRedTeam}, {kHeavy, kBlueTeam}}, kFirstMatchScene, true);
  // Cuts the line of the first client alone.
  game[0].line->SetConditions({.cut = true});
  ASSERT_TRUE(WaitFor("Retry", 30));
  EXPECT_GE(std::stoi(Me().Read("Ping")), 400);
  game.Run(0.4f);
  Shoot("lost_connection");
  Me().Tap("Retry");
  game.Run(2);
  EXPECT_FALSE(Me().Find("LostConnection"));
  // The ping is at least 400 while the connection is lost and must fall below 100 once the match
  // goes on offline.
  EXPECT_LT(std::stoi(Me().Read("Ping")), 100);

  // Every hero is this client's to decide for now, so the dead come back.
  for (const Ref<Character>& hero : MatchProperties::instance->characters) {
    if (hero) hero->healthController->Death(hero->playerID);
  }
  const auto allAreBack = [] {
    // The list can hold empty places, which count as nobody dead.
    return std::ranges::none_of(MatchProperties::instance->characters, [](auto hero) { return hero && hero->death; });
  };
  EXPECT_TRUE(game.RunUntil(allAreBack, 20));
  Arena().BeginEndGame();
  EXPECT_TRUE(WaitFor("Collect", 7));
}

}  // namespace
}  // namespace windup::test
