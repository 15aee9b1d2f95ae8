/*
 * Plays a capture-the-flag match on three clients and follows the blue flag as it is taken,
 * carried, dropped, sent home and scored. The helpers walk the thief between the two stands, and
 * ExpectBlueFlag then compares the flag's state, icon and visuals on one client after another. As
 * selects the client whose objects Rules, BlueFlag and Display read from then on, so a check
 * depends on the last selection before it. Later tests put bots under the same rules and check the
 * arrows that point at the flags.
 */
#include <gmock/gmock.h>

#include "bots/ai_controller_base.h"
#include "bots/bot_movement.h"
#include "bots/field_of_view.h"
#include "modes/flags/arena_ctf_controller.h"
#include "modes/flags/home_ctf_controller.h"
#include "modes/flags/vali_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/ui.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using testing::ElementsAre;

constexpr int kSandcastles = kFirstMatchScene + 4;
constexpr int kMaster = 0, kThief = 1, kGuard = 2;
constexpr float kSpread = 0.7f;  // seconds

class Flags : public MatchTest {
 protected:
  void SetUp() override { Fight({{kSoldier, kBlueTeam}, {kScout, kRedTeam}, {kHeavy, kBlueTeam}}, kSandcastles); }

  static ArenaCTFController& Rules() { return *ArenaCTFController::instan; }
  static ValiController& BlueFlag() { return *Rules().valies[kBlueTeam]; }
  static Vec3 Stand(int team) { return Rules().homes[team]->object->Position(); }

  // Placing a hero is not enough by itself: the 0.7 s let the new position reach the other
  // clients, and let the rules act on it, before the caller checks anything.
  void MoveTo(int player, Vec3 place) {
    Place(player, place);
    game.Run(kSpread);
  }

  // Red scores by bringing the blue flag to its own stand. The two moves use up 1.4 s of game
  // time, which matters to tests that measure the gap between captures.
  void Capture() {
    MoveTo(kThief, Stand(kBlueTeam));
    MoveTo(kThief, Stand(kRedTeam));
  }

  // Returns where.
  Vec3 StealAndFall() {
    // The thief falls away from the stand, so a dropped flag cannot pass for one that is at home.
    // The 0.7 s run after the death already count towards the flag's wait.
    const Vec3 place = FindOpenLane(10).start;
    MoveTo(kThief, Stand(kBlueTeam));
    MoveTo(kThief, place);
    As(kThief).healthController->Death(kGuard);
    game.Run(kSpread);
    return place;
  }

  // Carried here means carried by kThief, whose hero is the one examined, so the bot tests read
  // isHoldVali from their own bot instead. While the flag is carried its own visual is hidden and
  // the copy on the hero is shown. The last player in the list stays selected afterwards. A client
  // that has left the room must be left out of the list.
  void ExpectBlueFlag(FlagState state, std::initializer_list<int> players = {kMaster, kThief, kGuard}) {
    for (const int player : players) {
      SCOPED_TRACE(player);
      As(player);
      const bool carried = state == FlagState::Carried;
      const CharacterControllerM& thief = *Hero(kThief).characterController;
      EXPECT_EQ(BlueFlag().state, state);
      EXPECT_EQ(Rules().valiStates[kBlueTeam]->sprite, Rules().statesSprite[static_cast<int>(state)]);
      EXPECT_EQ(BlueFlag().visual->IsShown(), !carried);
      EXPECT_EQ(thief.isHoldVali, carried);
      EXPECT_EQ(thief.valiVisuals[kBlueTeam]->IsActive(), carried);
      if (state == FlagState::AtHome) EXPECT_LT(Distance(BlueFlag().object->Position(), Stand(kBlueTeam)), 0.01f);
    }
  }

  // A bot of the third client's, which is not the master client.
  AIControllerBase& AddBot(int team, Vec3 place) {
    // The bot belongs to the client selected here, and that client is still selected when the
    // caller gets the reference back.
    As(kGuard);
    AIControllerBase& bot =
        Arena().CreateBot("AIController1", Arena().heroes[kScout], NewObject("Place", place), team, 0, 20);
    bot.StartBattle();
    return bot;
  }
};

TEST_F(Flags, OnlyAnEnemyTakesOneAndIsSlowedUntilItScores) {
  // The guard is on the blue team and stands 2 units from its own flag, which must stay at home.
  MoveTo(kGuard, Stand(kBlueTeam) + kForward * 2.f);
  ExpectBlueFlag(FlagState::AtHome);

  // Read before the theft, as the base for both the slowed speed, 0.8 of it, and the full speed
  // that must return after scoring.
  const float speed = As(kThief).characterMovement->speed;
  MoveTo(kThief, Stand(kBlueTeam));
  ExpectBlueFlag(FlagState::Carried);
  EXPECT_FLOAT_EQ(As(kThief).characterMovement->speed, speed * 0.8f);
  EXPECT_EQ(Display().txtKilled->text, "You are keeping the briefcase!!");

  MoveTo(kThief, Stand(kRedTeam));
  ExpectBlueFlag(FlagState::AtHome);
  EXPECT_FLOAT_EQ(As(kThief).characterMovement->speed, speed);
  EXPECT_FALSE(Display().ShowsNotice());
  EXPECT_EQ(Rules().txtCaptureTeam[kRedTeam]->text, "1");
  EXPECT_EQ(Rules().WinningTeam(), kRedTeam);
}

TEST_F(Flags, TheSecondCaptureWinsUnlessItComesWithinTenSeconds) {
  EXPECT_EQ(Rules().WinningTeam(), std::nullopt);
  Capture();
  // This flag comes home about 1.4 s after the first, so it goes back to its stand but adds
  // nothing to the score.
  Capture();
  ExpectBlueFlag(FlagState::AtHome);
  EXPECT_THAT(Rules().captureOfTeams, ElementsAre(1, 0));

  // The third flag reaches the red stand about 10.8 s after the first did (1.4 + 8 + 1.4), but
  // only about 9.4 s after the second. It wins because the ten seconds run from the capture that
  // counted.
  game.Run(8);
  Capture();
  for (const int player : {kMaster, kThief, kGuard}) {
    As(player);
    EXPECT_TRUE(Arena().endGame);
    EXPECT_EQ(Display().txtResult->text, player == kThief ? "Victory" : "Defeated");
  }
}

TEST_F(Flags, ADroppedOneWaitsThroughARespawnAndAChangeOfMasterAndThenGoesHome) {
  const Vec3 place = StealAndFall();
  MoveTo(kGuard, place + kRight * 2.f);
  ExpectBlueFlag(FlagState::Dropped);
  EXPECT_LT(Distance(BlueFlag().object->Position(), place + kUp * 0.28f), 0.3f);

  // By now about 16.4 s have passed since the death, so the thief is alive again, and its return
  // must leave the flag where it lies.
  game.Run(15);
  ASSERT_FALSE(Hero(kThief).death);
  ExpectBlueFlag(FlagState::Dropped);

  As(kMaster);
  Arena().LeaveRoom();
  // This brings the wait to about 34.4 s after the death (0.7 + 0.7 + 15 + 18) with the flag still
  // down. The next 1.5 s make it 35.9, so it goes home between the two, on a count that outlives
  // the first master.
  game.Run(18);
  ExpectBlueFlag(FlagState::Dropped, {kThief, kGuard});
  game.Run(1.5f);
  ExpectBlueFlag(FlagState::AtHome, {kThief, kGuard});
}

TEST_F(Flags, TakingADroppedOneEndsItsWaitAndAVanishedCarrierDropsIt) {
  const Vec3 place = StealAndFall();
  // The flag is picked up again about 30.7 s after the fall, shortly before it would go home. The
  // 10 s that follow pass that moment, so a wait left running would show as a flag taken from its
  // carrier.
  game.Run(30);
  MoveTo(kThief, place);
  game.Run(10);
  ExpectBlueFlag(FlagState::Carried);

  Object& thief = *As(kThief).object;
  Current<Realtime>().Destroy(thief);
  game.Run(kSpread);
  // ExpectBlueFlag would look at the thief's character, whose object has just been destroyed, so
  // the flag is checked directly.
  As(kGuard);
  EXPECT_EQ(BlueFlag().state, FlagState::Dropped);
  EXPECT_LT(Distance(BlueFlag().object->Position(), place), 1);
}

TEST_F(Flags, OneThatIsGivenToAHeroWhoHasJustFallenDropsEverywhere) {
  // The delay on the thief's line opens a gap between the flag being given and the thief's client
  // hearing of it, and the death is meant to fall into that gap.
  game[kThief].line->SetConditions({.delay = 0.2});
  Place(kThief, Stand(kBlueTeam));
  ASSERT_TRUE(game.RunUntil([] { return BlueFlag().state == FlagState::Carried; }, 2));
  As(kThief).healthController->Death(kGuard);
  game.Run(1);
  ExpectBlueFlag(FlagState::Dropped);
}

TEST_F(Flags, ABotThatRespawnsDoesNotTakeTheFlagFromItsBody) {
  AIControllerBase& bot = AddBot(kRedTeam, Arena().trasformAITeams[kRedTeam]->Child(0).Position());
  bot.object->SetPosition(Stand(kBlueTeam));
  game.Run(3);
  ASSERT_TRUE(bot.character->characterController->isHoldVali);
  bot.character->healthController->Death(kGuard);
  ASSERT_TRUE(game.RunUntil([&] { return !bot.character->death; }, 15));
  game.Run(kSpread);
  ExpectBlueFlag(FlagState::Dropped);
}

TEST_F(Flags, ABotCarriesOneHomePastEnemiesWithoutFiring) {
  AIControllerBase& bot = AddBot(kRedTeam, Stand(kBlueTeam));
  Place(kGuard, Stand(kBlueTeam) - kRight * 16.f + kForward * 3.f);
  ASSERT_TRUE(game.RunUntil([&] { return bot.character->characterController->isHoldVali; }, 2));
  // Aiming is recorded only from here on, so that a shot begun before the bot had the flag does
  // not count.
  game.Run(0.1f);
  bool sawEnemy = false, aimed = false;
  EXPECT_TRUE(game.RunUntil(
      [&] {
        // Both flags gather what happens over the whole walk. Without sawEnemy, a bot that met
        // nobody would pass the test for holding its fire.
        sawEnemy |= bot.fieldOfView->LivingEnemy() != nullptr;
        aimed |= bot.botMoment->aim;
        return Rules().captureOfTeams[kRedTeam] == 1;
      },
      45));
  EXPECT_TRUE(sawEnemy);
  EXPECT_FALSE(aimed);
}

TEST_F(Flags, ABotTurnsOnAnIntruderAndThenOnTheThiefWithoutSeeingEither) {
  AIControllerBase& bot = AddBot(kBlueTeam, Arena().trasformAITeams[kBlueTeam]->Child(0).Position());
  // With no view radius the bot cannot find the thief by sight, and with no speed it stays put, so
  // a change of destination comes from the flag rules.
  bot.fieldOfView->viewRadius = 0;
  bot.Relive();
  bot.agent->speed = 0;
  const auto headsFor = [&](Vec3 place) { return Distance(bot.agent->Destination(), place) < 3; };
  game.Run(kSpread);
  EXPECT_TRUE(headsFor(Stand(kRedTeam)));

  const Vec3 yard = Stand(kBlueTeam) - kRight * 10.f;
  MoveTo(kThief, yard);
  EXPECT_TRUE(headsFor(yard));

  const Vec3 bridge{20, 1, 0};
  MoveTo(kThief, Stand(kBlueTeam));
  MoveTo(kThief, bridge);
  game.Run(1);
  EXPECT_TRUE(headsFor(Hero(kThief).object->Position()));
}

TEST_F(Flags, TheArrowsPointAtThemAndShowACarrierTheWayHome) {
  const auto arrowTo = [](int team) { return Rules().direcValies[team]->Right(); };
  As(kThief);
  Place(kThief, Stand(kBlueTeam) - kRight * 16.f);
  AimAt(kThief, Stand(kBlueTeam) + kUp * 3.f);
  game.Run(kSpread);
  // The arrow's right axis is its pointing direction on the screen: y near 1 is straight ahead,
  // and y below -0.8 is behind.
  EXPECT_GT(arrowTo(kBlueTeam).y, 0.99f);
  EXPECT_LT(arrowTo(kRedTeam).y, -0.8f);
  SaveShot(game[kThief].runtime, "mode_flags_stand");

  MoveTo(kThief, Stand(kBlueTeam));
  AimAt(kThief, Stand(kBlueTeam) + kForward * 50.f);
  game.Step();
  // The thief now has the blue flag on it, so that arrow leads to the red stand instead, which
  // lies to the left of someone looking along kForward.
  EXPECT_LT(arrowTo(kBlueTeam).x, -0.8f);

  FaceOff(kThief, kGuard, 14);
  SaveShot(game[kThief].runtime, "mode_flags_carrying");
  SaveShot(game[kGuard].runtime, "mode_flags_thief");
  As(kThief).healthController->Death(kGuard);
  game.Run(5);
  SaveShot(game[kGuard].runtime, "mode_flags_dropped");
}

}  // namespace
}  // namespace windup::test
