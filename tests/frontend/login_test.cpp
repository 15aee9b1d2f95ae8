/*
 * Plays the login screens on simulated devices: a test taps and types by control name, lets game
 * time pass with game.Run, and compares what the screen shows with what ended up in Preferences,
 * SecretStore and the backend. A new device goes through the privacy question and the form, while
 * a visitor added by name signs in with saved values. Faults come from the visitor's backendLink,
 * which can be slow, unreachable, or fail a chosen call. Values that the login reads have to be in
 * place before Start or Launch.
 */
#include "core/state/game_manager_all.h"
#include "frontend/login/login_manager.h"
#include "platform/audio/mixer.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secret_store.h"
#include "support/home_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using namespace protocol;

class LoginTest : public HomeTest {
 protected:
  // Gets past the privacy question of a device that has no saved player. The half seconds before
  // and after the tap give the question and then the form time to come up, so the caller can type
  // at once.
  Visitor& OpenLoginForm() {
    Visitor& visitor = AddDevice();
    Start(visitor);
    game.Run(0.5f);
    visitor.hands.Tap("Privacy/Accept");
    game.Run(0.5f);
    return visitor;
  }

  // Looked up through instan at each call, so it shows the user of the game that is current then;
  // don't hold the reference across a change of player.
  static const User& Player() { return GameManagerAll::instan->user; }
};

TEST_F(LoginTest, ANewcomerSignsUpByKeyboardAndMeetsTheToys) {
  Visitor& ann = OpenLoginForm();
  SaveShots(ann, "login");
  ann.hands.Tap("ToSignUp");
  ann.hands.Type("Username", "Anna");
  // Tab moves from the name to the password and Enter from there to the confirmation, so "sixsix"
  // is typed once into each. Enter submits the form only from the last field, which is why one
  // more Enter follows the loop.
  for (const Key next : {Key::Tab, Key::Enter}) {
    ann.hands.Hit(next);
    ann.hands.Send(TextEvent{"sixsix"});
  }
  game.Run(0.4f);
  SaveShots(ann, "sign_up");
  ann.hands.Hit(Key::Enter);
  ASSERT_TRUE(RunUntilHome(ann));

  const Preferences& preferences = Current<Preferences>();
  EXPECT_EQ(preferences.GetString("USERNAME"), "Anna");
  EXPECT_EQ(preferences.GetString("TITLEKEY2"), kTitles[1]);
  // The password may be found in the SecretStore but not among the plain preferences; the two
  // checks belong together.
  EXPECT_FALSE(preferences.Has("PASS"));
  EXPECT_EQ(Current<SecretStore>().Get("PASS"), "sixsix");
  EXPECT_EQ(Player().day_last, -1);
  EXPECT_EQ(Player().moc_da_nhan, 0);

  ann.hands.Tap("FirstTime/Heavy");
  EXPECT_EQ(ann.hands.Read("FirstTime/Health"), "Health 300");
  game.Run(0.5f);
  SaveShots(ann, "first_time");
  EXPECT_EQ(TakeShot(ann.runtime).stats.drawCalls, 2) << "only the backdrop and what lies on it, not the covered hero";
  ann.hands.Tap("FirstTime/OK");
  EXPECT_FALSE(ann.hands.Find("FirstTime"));
  // Tapping Heavy in this panel is just a look at the hero: closing it must not store him as the
  // chosen one.
  EXPECT_FALSE(preferences.Has("character_use"));
  EXPECT_EQ(ann.hands.Read("Profile"), "Anna Newbie");
}

TEST_F(LoginTest, TheSignUpFormNamesTheFirstFault) {
  game.backend.AddPlayer("Taken");
  Visitor& ann = OpenLoginForm();
  ann.hands.Tap("ToSignUp");
  // Each row passes the checks that stopped the row before, which fixes their order: name,
  // password, confirmation, taken name. "Äöü" is three characters but six bytes in UTF-8, so a
  // length counted in bytes would let it through. "short" has five characters, and "Secret"
  // differs from "secret" just in its capital.
  const struct {
    const char *name, *password, *again, *message;
  } cases[] = {
      {"Äöü", "short", "", "Username must longer 3 characters"},
      {"Anna", "short", "", "Password must be 6 or more characters"},
      {"Bobbin", "secret", "Secret", "Confirm password was wrong"},
      {"Bobbin", "secret", "secret", "Name is exis"},
  };
  const Sound fault("sounds/ui_error");
  EXPECT_FALSE(ann.runtime.Get<Mixer>().IsPlaying(fault));
  for (const auto& [name, password, again, message] : cases) {
    ann.hands.Type("Username", name);
    ann.hands.Type("Password", password);
    ann.hands.Type("Confirmation", again);
    ann.hands.Tap("Register");
    EXPECT_EQ(ann.hands.Read("Message"), message);
    EXPECT_TRUE(ann.runtime.Get<Mixer>().IsPlaying(fault)) << message;
  }
  // The four refusals above, the taken name included, are decided on the device, without a
  // register call.
  EXPECT_EQ(ann.player.backendLink->Count(RegisterCall::kPath), 0);

  // The valid passwords of the last row are still in the form, so changing the name is enough to
  // get this one sent. The server refuses it, and the button has to be usable again afterwards.
  ann.hands.Type("Username", "Taken");
  ann.hands.Tap("Register");
  game.Run(0.3f);
  EXPECT_NE(ann.hands.Read("Message"), "");
  EXPECT_TRUE(ann.hands.CanPress("Register"));
}

TEST_F(LoginTest, SigningInFallsOverToTheSecondTitleAndSendsOneRequestAtATime) {
  game.backend.AddPlayer("Annie");
  Visitor& ann = OpenLoginForm();
  MemoryHttpTransport& link = *ann.player.backendLink;
  // Slow enough for the second Enter to arrive while the first request is still under way.
  link.latency = 0.5;
  ann.hands.Type("Username", "Annie");
  ann.hands.Type("Password", "not-hers");
  ann.hands.Hit(Key::Enter);
  ann.hands.Hit(Key::Enter);
  EXPECT_FALSE(ann.hands.CanPress("ToSignUp"));
  game.Run(3);
  // One refusal from each of the two titles. Had the second Enter started a sign-in of its own,
  // the count would be higher.
  EXPECT_EQ(link.Count(LoginCall::kPath), 2);
  EXPECT_NE(ann.hands.Read("Message"), "");
  EXPECT_FALSE(Current<Preferences>().Has("USERNAME"));
  SaveShots(ann, "login_refused");

  ann.hands.Type("Password", MemoryBackend::kPassword);
  ann.hands.Tap("Login");
  ASSERT_TRUE(RunUntilHome(ann));
  EXPECT_EQ(Current<Preferences>().GetString("TITLEKEY2"), kTitles[1]);
}

TEST_F(LoginTest, ASavedPasswordThatIsRefusedBringsTheForm) {
  Visitor& ann = AddVisitor("Annie");
  // Replaces the saved password before Start, because the automatic sign-in uses what is stored.
  ann.runtime.Get<SecretStore>().Set("PASS", "outdated");
  Start(ann);
  EXPECT_FALSE(RunUntilHome(ann, 2));
  EXPECT_EQ(ann.hands.Read("Username"), "Annie");
  EXPECT_TRUE(ann.hands.CanPress("Login"));
}

TEST_F(LoginTest, WithTheServerDownOnlyARetryGoesOn) {
  Visitor& ann = AddVisitor("Annie");
  ann.player.backendLink->reachable = false;
  Start(ann);
  game.Run(10);
  SaveShots(ann, "no_connection");
  ann.hands.Tap("Retry");
  game.Run(10);
  ann.player.backendLink->reachable = true;
  // A server that is back is not noticed by itself: the game stays where it is until Retry is
  // tapped again.
  EXPECT_FALSE(RunUntilHome(ann, 2));
  ann.hands.Tap("Retry");
  EXPECT_TRUE(RunUntilHome(ann));
}

TEST_F(LoginTest, TheServerGoingDownAfterAnyCallIsRecoveredFrom) {
  int player = 0;
  for (const char* lastCall :
       {LoginCall::kPath, GetProfileCall::kPath, GetTitleDataCall::kPath, GetInventoryCall::kPath}) {
    SCOPED_TRACE(lastCall);
    Visitor& ann = AddVisitor(fmt::format("Player{}", ++player));
    // With the second title already stored, the first login call goes to the title that signing in
    // would otherwise reach after a refusal.
    ann.runtime.Get<Preferences>().SetString("TITLEKEY2", kTitles[1]);
    MemoryHttpTransport& link = *ann.player.backendLink;
    link.latency = 0.1;
    Start(ann);
    ASSERT_TRUE(game.RunUntil([&] { return link.Count(lastCall) > 0; }, 5));
    // Cut as soon as the call has been counted, so each round loses the server at a different step
    // of the login.
    link.reachable = false;
    ASSERT_TRUE(game.RunUntil([&] { return ann.hands.CanPress("Retry"); }, 20));
    EXPECT_FALSE(RunUntilHome(ann, 10));

    link.reachable = true;
    ann.hands.Tap("Retry");
    ASSERT_TRUE(RunUntilHome(ann));
    // The medal thresholds and the day come from the server, so they show that the retry fetched
    // what the broken attempt did not.
    EXPECT_EQ(GameManagerAll::instan->mocScoreMedals.size(), 21);
    EXPECT_GT(GameManagerAll::instan->toDayOfTheYear, 0);
    // Closes this game before the next round adds another player.
    ann.player.running = false;
  }
  expectedErrors = 1;  // the lost profile
}

TEST_F(LoginTest, TheHomeScreenWaitsForSlowReadsAndOutlastsFailedOnes) {
  Visitor& ann = AddVisitor("Annie");
  // A score of 350 gives Iron II, so the profile line proves that the home screen waited the 5
  // seconds for the statistic. The failed inventory leaves 0 keys instead of holding the player
  // back.
  game.backend.SetScore(ann.session, 350);
  ann.player.backendLink->Delay(GetStatisticCall::kPath, 5);
  for (const char* call : {GetInventoryCall::kPath, GetServerTimeCall::kPath}) ann.player.backendLink->Fail(call);
  Launch(ann);
  EXPECT_EQ(ann.hands.Read("Profile"), "Annie Iron II");
  EXPECT_EQ(ann.hands.Read("IronKeys"), "0");
  EXPECT_TRUE(ann.hands.CanPress("Settings"));
}

TEST_F(LoginTest, DamagedStoredValuesGiveTheDefaults) {
  Visitor& ann = AddVisitor("Annie");
  // "lots" is no number and 900 is no day of a year, so they give 0 and -1. The count of claimed
  // rewards wraps in its cycle of eight instead: 11 becomes 3.
  game.backend.Do(ann.session, SetUserDataCall{{{"ban", "lots"}, {"day_last", "900"}, {"moc_da_nhan", "11"}}});
  Preferences& preferences = ann.runtime.Get<Preferences>();
  preferences.SetInt("character_use", 263);
  preferences.SetString("Scout", "party_hat,,,,,,,");
  // One entry too many drops the whole outfit, while Scout's list keeps the hat in its first slot.
  preferences.SetString("Heavy", "party_hat,,,,,,,,,one_too_many");
  Launch(ann);

  EXPECT_EQ(Player().character_use, 0);
  EXPECT_EQ(Player().ban, 0);
  EXPECT_EQ(Player().day_last, -1);
  EXPECT_EQ(Player().moc_da_nhan, 3);
  EXPECT_EQ(Player().heroEquipments.equipments.at("Scout")[0], "party_hat");
  EXPECT_EQ(Player().heroEquipments.equipments.at("Heavy"), HeroEquipments::Outfit{});
}

}  // namespace
}  // namespace windup::test
