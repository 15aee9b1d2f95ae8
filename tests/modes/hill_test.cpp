/*
 * Plays a king-of-the-hill match on three clients, two red and one blue, and checks who owns the
 * point, whose clock runs down and who wins. Tests call Begin first, since it starts the match on
 * the chosen scene, then put heroes on the point and let kSpread pass before they look. As selects
 * the client whose objects Rules, Arena and Display read, and the helpers that loop over the
 * players leave the blue client selected. Further tests cover the bots' choice of destination, the
 * end by time-out and the look of two scenes.
 */
#include <gmock/gmock.h>

#include <set>

#include "bots/ai_controller_base.h"
#include "bots/bot_movement.h"
#include "bots/field_of_view.h"
#include "modes/hill/koth_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using testing::ElementsAre;

constexpr int kBirthdayTable = kFirstMatchScene + 6;
constexpr int kDollhouse = kFirstMatchScene + 8;
constexpr int kMaster = 0, kRed = 1, kBlue = 2;
constexpr float kSpread = 2.4f;  // seconds: a move, a scan and a counted second

class Hill : public MatchTest {
 protected:
  // The title changes have to be given at construction, before any match begins, which is why
  // ShortHill sets its times through this constructor.
  explicit Hill(const char* titleChanges = "{}") : MatchTest({.titleChanges = titleChanges}) {}
  void Begin(int scene = kBirthdayTable) {
    Fight({{kSoldier, kRedTeam}, {kScout, kRedTeam}, {kSpy, kBlueTeam}}, scene);
  }

  static KothManager& Rules() { return *KothManager::instan; }
  // A Scout of the hill's own brain on the red client, in battle at its spawn.
  AIControllerBase& AddRedBot() {
    As(kRed);
    AIControllerBase& bot = Arena().CreateBot("AIController5", Arena().heroes[kScout],
                                              Arena().trasformAITeams[kRedTeam]->Child(0), kRedTeam, 0, 20);
    bot.StartBattle();
    return bot;
  }
  // Red stands 6 units to one side and the others 6 to the opposite side, so two rivals on the
  // point are 12 apart.
  void StepOn(int player) { Place(player, Rules().point->Position() + kRight * (player == kRed ? -6.f : 6.f)); }
  void StepOff(int player) { Place(player, Arena().tranformTeams[Hero(player).team]->Child(3).Position()); }

  void ExpectOwner(int owner) {
    for (const int player : {kMaster, kRed, kBlue}) {
      SCOPED_TRACE(player);
      As(player);
      // Neutral has a sprite and materials of its own; the per-team arrays are indexed only when a
      // team owns the point.
      const bool neutral = owner == KothManager::kNeutral;
      EXPECT_EQ(Rules().pointOwer, owner);
      EXPECT_EQ(Rules().teamPointImg->sprite, neutral ? Rules().emptyPoint : Rules().teamPoints[owner]);
      EXPECT_EQ(Rules().pointBase->materials, neutral ? Rules().emptyPointBase : Rules().teamPointBase[owner]);
    }
  }

  // The clocks count down, so the time spent is the earlier value minus the later one. The earlier
  // values are copied, because the originals change while the game runs. Both readings come from
  // the client that is selected at the call.
  PerTeam<int> TimeSpentIn(float seconds) {
    const PerTeam<int> before = Rules().timefTeams;
    game.Run(seconds);
    return {before[kRedTeam] - Rules().timefTeams[kRedTeam], before[kBlueTeam] - Rules().timefTeams[kBlueTeam]};
  }

  void ExpectWinner(int team) {
    // Waits until the match has ended on every client, as the loop then reads each one's own
    // result text.
    ASSERT_TRUE(game.RunUntilAll([] { return Arena().endGame; }, 20));
    for (const int player : {kMaster, kRed, kBlue}) {
      const bool won = As(player).team == team;
      EXPECT_EQ(Display().txtResult->text, won ? "Victory" : "Defeated") << player;
    }
  }
};

TEST_F(Hill, TimeRunsOnlyForATeamThatIsSeenOnThePointAlone) {
  Begin();
  EXPECT_EQ(Rules().txtTimeOfTeams[kRedTeam]->text, "01:15");
  StepOn(kRed);
  game.Run(kSpread);
  ExpectOwner(kRedTeam);
  // ExpectOwner ended on the blue client, so this also shows that red's clock is right on a client
  // of the other team.
  EXPECT_THAT(TimeSpentIn(5), ElementsAre(5, 0));

  StepOn(kBlue);
  game.Run(kSpread);
  ExpectOwner(KothManager::kNeutral);
  EXPECT_THAT(TimeSpentIn(3), ElementsAre(0, 0));

  // The fallen red hero no longer counts, which leaves blue alone on the point.
  As(kRed).healthController->Death(kBlue);
  game.Run(kSpread);
  ExpectOwner(kBlueTeam);

  // Blue has not moved, but its ultimate takes it out of sight, and a hero who is not seen does
  // not hold the point.
  As(kBlue).characterController->Ultimate();
  game.Run(kSpread);
  ExpectOwner(KothManager::kNeutral);
}

TEST_F(Hill, ANewMasterCountsOn) {
  Begin();
  StepOn(kBlue);
  game.Run(5);
  Arena().LeaveRoom();
  game.Run(kSpread);
  As(kBlue);
  EXPECT_THAT(TimeSpentIn(5), ElementsAre(0, 5));
  // Blue has stood there for about 12.4 s (5 + 2.4 + 5), and 75 - 12.4 is 62.6. Had the new master
  // started again from 75, the clock would show about 70 and miss the range of 61 to 65.
  EXPECT_NEAR(Rules().timefTeams[kBlueTeam], 63, 2);
}

TEST_F(Hill, AllNameTheSameWinnerWithOneSecondLeftOnBothSides) {
  Begin();
  // With both clocks at 1, a single counted second decides the match, so a client that counted it
  // for the wrong team would name another winner.
  Rules().SetTime(kBlueTeam, 1);
  Rules().SetTime(kRedTeam, 1);
  Rules().InitEmptyPoint();
  StepOn(kRed);
  ExpectWinner(kRedTeam);
  EXPECT_EQ(Rules().txtTimeOfTeams[kRedTeam]->text, "00:00");
}

// A blind bot that stands still, so that only its choice of destination is seen.
TEST_F(Hill, ABotMakesForThePointUntilItsTeamHoldsItAndComesBackToItsSide) {
  Begin();
  AIControllerBase& bot = AddRedBot();
  bot.fieldOfView->viewRadius = 0;
  bot.agent->speed = 0;
  const Vec3 point = Rules().point->Position();
  // Height is left out, since only the distance on the ground tells whether the bot is making for
  // the point.
  const auto destinationToPoint = [&] { return Distance(Flattened(bot.agent->Destination() - point), kZero); };

  game.Run(0.5f);
  EXPECT_LT(destinationToPoint(), 3);
  EXPECT_EQ(bot.agent->stoppingDistance, 4);

  StepOn(kRed);
  game.Run(kSpread);
  ASSERT_EQ(Rules().pointOwer, kRedTeam);
  // Gathers the distinct destinations over 30 frames; more than one shows that the bot roams
  // rather than waits at a single spot.
  std::set<std::pair<float, float>> roamedTo;
  for (int frame = 0; frame < 30; ++frame) {
    game.Step();
    EXPECT_GT(destinationToPoint(), 3);
    roamedTo.emplace(bot.agent->Destination().x, bot.agent->Destination().z);
  }
  EXPECT_GT(roamedTo.size(), 1u) << "a patrol point is drawn anew in every frame";

  bot.character->healthController->Death(kBlue);
  ASSERT_TRUE(game.RunUntil([&] { return !bot.character->death; }, 15));
  // The farthest corner of that square is about 2.83 away (the root of 2 * 2 + 2 * 2), so 3.5
  // leaves a little room.
  EXPECT_LT(destinationToPoint(), 3.5f) << "within 2 of the point in x and in z";
  EXPECT_EQ(bot.agent->stoppingDistance, 4);
}

// Out of reach of its agent, a bot can be neither steered nor aimed; it looks again now and then.
TEST_F(Hill, ABotThrownOffTheMeshHoldsItsFireUntilItIsBack) {
  Begin();
  AIControllerBase& bot = AddRedBot();
  bot.agent->speed = 0;
  const Vec3 ground = bot.object->Position();
  Place(kBlue, ground + bot.object->Forward() * 6.f);
  const auto aims = [&] { return bot.botMoment->aim; };
  ASSERT_TRUE(game.RunUntil(aims, 3));

  bot.object->SetPosition(ground + kUp * 40.f);
  // Ends the aim left from before, so that the next check can only see a new one.
  bot.botMoment->EndShoot();
  game.Run(1);
  EXPECT_FALSE(aims());
  bot.object->SetPosition(ground);
  // Blue has stayed where it was, so the bot's return to the ground is the only change. The limit
  // of 0.5 s also bounds how long it may take to look again.
  EXPECT_TRUE(game.RunUntil(aims, 0.5f));
}

// A clock of 600 s cannot run out in so short a match, so these tests always reach the time-out.
struct ShortHill : Hill {
  ShortHill() : Hill(R"({"match_time_5": 8, "time_koth": 600})") {}
};

TEST_F(ShortHill, AtTimeOutTheTeamWithLessTimeLeftWins) {
  Begin();
  StepOn(kRed);
  ExpectWinner(kRedTeam);
  // Blue's clock still shows its full 600 s, so red wins on the seconds it has spent on the point.
  EXPECT_EQ(Rules().txtTimeOfTeams[kBlueTeam]->text, "10:00");
}

TEST_F(ShortHill, AtTimeOutEqualTimesGoToTheBlueTeam) {
  Begin();
  ExpectWinner(kBlueTeam);
}

// Hill already brings the test base class with it, so only the parameter interface is added; the
// parameter is the scene.
struct EveryHill : Hill, testing::WithParamInterface<int> {};

TEST_P(EveryHill, ShowsItsOwnerFromAfarAndHasAnArrowToIt) {
  Begin(GetParam());
  const Vec3 point = Rules().point->Position();
  // The scene's offset goes into the name, giving mode_hill_6 and mode_hill_8, so the two runs do
  // not overwrite each other's shots.
  const std::string name = fmt::format("mode_hill_{}", GetParam() - kFirstMatchScene);
  Place(kMaster, GetParam() == kDollhouse ? Vec3(-8, 0, -22) : Vec3(-40, 0, -25));
  AimAt(kMaster, point + kUp * 6.f);
  game.Run(1);
  EXPECT_GT(Rules().direcValies->Right().y, 0.99f);
  const Shot neutral = SaveShot(game[kMaster].runtime, name + "_neutral");

  // Nobody steps on the point for this shot; setting blue's time is what must make the picture
  // differ from the neutral one.
  Rules().SetTime(kBlueTeam, 60);
  EXPECT_GT(SaveShot(game[kMaster].runtime, name + "_blue").DifferenceFrom(neutral), 0.004f);

  StepOn(kRed);
  AimAt(kRed, point + kForward * 6.f + kUp * 2.f);
  game.Run(7);
  SaveShot(game[kRed].runtime, name + "_held");
}

INSTANTIATE_TEST_SUITE_P(, EveryHill, testing::Values(kBirthdayTable, kDollhouse));

}  // namespace
}  // namespace windup::test
