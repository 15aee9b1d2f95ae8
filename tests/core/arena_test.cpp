/*
 * Plays whole matches with one or more simulated clients in one process and checks the clock,
 * bots, scores, pay and remote calls. Gather brings the players into the match before its doors
 * open, while Fight takes them on into the battle. As picks the client whose state Arena, Display
 * and the other shared accessors then show, so a check made after the wrong As reads another
 * player's world. Time passes only through game.Run, its relatives and the helpers that call them,
 * so the order of those calls is part of each test.
 */
#include "support/match_test.h"

#include "bots/ai_controller_base.h"
#include "content/maps/add_map.h"
#include "content/match/match_slots.h"
#include "core/match/coin_end_game.h"
#include "core/state/game_manager_all.h"
#include "platform/audio/mixer.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"

namespace windup::test {
namespace {

using testing::ElementsAre;

// The match lasts 600 seconds, which the clock shows as 10:00 when the doors open.
struct Match : MatchTest {
  Match() : MatchTest({.titleChanges = R"({"match_time": 600})"}) {}

  static std::string Clock() { return Display().txtTime->text; }
  static bool Plays(const char* sound) { return Current<Mixer>().IsPlaying(Sound(sound)); }
  // The ids of the bots that the current client runs, in the order of its own list; the tests
  // compare that order too.
  static std::vector<int> OwnBotIDs() {
    std::vector<int> ids;
    for (const Ref<AIControllerBase>& bot : Arena().aiMineSpawns) ids.push_back(bot->character->playerID);
    return ids;
  }
};

// Time in the battle adds up over the pauses: 20 seconds of play, 3 paused, 277 paused and 1 of
// play make 301. The clock must then show 600 - 301 = 299 seconds, or 04:59, although this client
// slept through most of it.
TEST_F(Match, CountsDownOpensItsDoorsAndRunsOnTheWallClock) {
  Gather({kScout});
  EXPECT_EQ(Clock(), "start in 15s");
  game.Run(14);
  EXPECT_EQ(Clock(), "start in 1s");
  EXPECT_FALSE(Arena().startedGame);
  // The base's waltz until the doors open, and then the march.
  EXPECT_TRUE(Plays("sounds/music_base"));
  EXPECT_FALSE(Plays("sounds/music_match"));
  game.Run(1.5f);
  EXPECT_EQ(Clock(), "10:00");
  EXPECT_FALSE(Plays("sounds/music_base"));
  EXPECT_TRUE(Plays("sounds/music_match"));

  game.Run(20);
  game[0].runtime.SetPaused(true);
  EXPECT_TRUE(Arena().paused);
  EXPECT_NEAR(Arena().timeBefore, 20, 1) << "the match clock has whole seconds only";
  game.Run(3);
  game[0].runtime.SetPaused(false);
  EXPECT_TRUE(Arena().paused) << "a short pause is remembered";

  // The second pause starts 3 seconds after the first one did, hence 20 + 3 = 23.
  game[0].runtime.SetPaused(true);
  EXPECT_NEAR(Arena().t1, 23, 1);
  game.Run(277);
  game[0].runtime.SetPaused(false);
  EXPECT_FALSE(Arena().paused) << "a long one is over";
  game.Run(1);
  EXPECT_EQ(Clock(), "04:59");
  EXPECT_EQ(Arena().maxTimeRespawn, 17);
  // The door's leaf has sunk below its place, so the base is open.
  EXPECT_LT(Arena().tranformTeams[0]->Parent()->Require("leaf").LocalPosition().y, -0.9f);
}

TEST_F(Match, AMusicalTauntInTheBaseSilencesTheWaltzAndGivesItBack) {
  Gather({kScout});
  Hero(0).characterController->Dance(6);
  game.Run(0.5f);
  EXPECT_FALSE(Plays("sounds/music_base"));
  EXPECT_TRUE(Plays("sounds/music_taunt"));
  Hero(0).characterController->Dance(1);
  game.Run(0.5f);
  EXPECT_TRUE(Plays("sounds/music_base"));
  EXPECT_FALSE(Plays("sounds/music_match")) << "not before the doors open";
}

TEST_F(Match, SharesOutTheBotsAmongThePlayers) {
  // Three humans leave seven places of ten: three bots for red and four for blue.
  Gather({{kScout, kRedTeam}, {kScout, kRedTeam}, {kScout, kBlueTeam}}, kFirstMatchScene, true);
  game.Run(0.5f);
  // The ids 23 to 29 are dealt round in turn, so each client holds every third one, and the first
  // gets the odd one left over.
  EXPECT_THAT(OwnBotIDs(), ElementsAre(23, 26, 29));
  As(1);
  EXPECT_THAT(OwnBotIDs(), ElementsAre(24, 27));
  As(2);
  EXPECT_THAT(OwnBotIDs(), ElementsAre(25, 28));
  for (const int team : {kRedTeam, kBlueTeam}) EXPECT_EQ(MatchProperties::instance->GetNumberPlayerInATeam(team), 5);
}

TEST_F(Match, FillsBothTeamsThoughAPlayerIsTooSlowToLoad) {
  Gather({{kScout, kRedTeam}, {kScout, kBlueTeam}});
  // The first goes on to a new match, to which the second never brings a hero.
  GameManagerAll::instan->autoMatching = true;
  // Loads the scene on the current client alone, which leaves the other player without a hero in
  // the new match.
  Current<Scenes>().Load(kFirstMatchScene);
  game.Run(27);
  // One hero leaves nine places, for the ids 21 to 29; every second one belongs to this client.
  EXPECT_THAT(OwnBotIDs(), ElementsAre(21, 23, 25, 27, 29));
}

TEST_F(Match, RemovesABotWhoseIdIsTaken) {
  Gather({kScout});
  const Ref<AIControllerBase> bot =
      Arena().CreateBot("AIController0", Arena().heroes[kScout], *Hero(0).object, kBlueTeam, 0, Hero(0).playerID);
  // The reference turns empty once the bot's object is destroyed.
  game.Run(3);
  EXPECT_FALSE(bot);
  EXPECT_EQ(MatchProperties::instance->characters.size(), 1u);
}

TEST_F(Match, LetsASixthHeroDieInNobodyElsesRow) {
  Gather({{kScout, kRedTeam}}, kFirstMatchScene, true);
  // Red already has five, the player and four bots, so this hero has no row on the display, and
  // its death must not cover anyone's portrait.
  Character& sixth = *Current<Realtime>().Create("Characters/General/Soldier").Get<Character>();
  sixth.SetInfor(kRedTeam, "Sixth", 7);
  sixth.healthController->Death(7);
  game.Run(2);
  for (const Ref<Object>& cover : Display().hideAvatas) EXPECT_FALSE(cover->IsActive());
}

TEST_F(Match, StartsTheBattleForAHeroThatComesLate) {
  Fight({kScout, kScout});
  game.JoinLate(kFirstMatchScene, kSpy);
  const int cooldown = As(2).characterConfig.timeWaitUltimate;
  // One roll takes one off the full wait, which shows that the late hero's countdown is under way.
  Display()._Roll();
  EXPECT_EQ(Display().txtTimeUltimate->text, std::to_string(cooldown - 1));
}

TEST_F(Match, LogsAMapThatCannotBeFetchedAndGoesOn) {
  Gather({kScout});
  // Connected before the load, since the map's name has to be changed as the scene comes up.
  Current<Scenes>().onLoaded.Connect(GameManagerAll::instan.Get(), [] { Arena().mapAsset = "map_of_nowhere"; });
  Current<Scenes>().Load(kFirstMatchScene);
  game.Run(0.3f);
  EXPECT_TRUE(Arena().playerCharacter);
  expectedErrors = 1;
}

TEST_F(Match, KeepsTenPlayersWhoLoadAtOnceToFiveASide) {
  std::vector<Playground::Seat> seats(4, kScout);
  // The first four seats name no team and the last six ask for blue. Blue takes ids 4 to 8 and is
  // full, so id 9 has to join the four on red.
  seats.resize(10, {kScout, kBlueTeam});
  Gather(seats);
  for (const int team : {kRedTeam, kBlueTeam}) EXPECT_EQ(MatchProperties::instance->GetNumberPlayerInATeam(team), 5);
  for (int id = 4; id < 9; ++id) EXPECT_EQ(Hero(id).team, kBlueTeam);
}

TEST_F(Match, IsStartedByTheNextMasterIfTheFirstLeavesAtTheLastMoment) {
  Gather({kScout, kScout});
  game[0].runtime.SetPaused(true);
  As(1);
  // The countdown is over on the second client, but the first is still master while it is paused,
  // so the battle must not start yet.
  Arena().timeWaitBattle = 0;
  game.Run(2);
  EXPECT_FALSE(Arena().startedGame);

  game[0].runtime.SetPaused(false);
  As(0);
  Arena().LeaveRoom();
  // A step between leaving and stopping gives the first client a frame in which to act on its
  // leaving.
  game.Step();
  game[0].running = false;
  As(1);
  game.Run(1);
  EXPECT_TRUE(Arena().startedGame);
}

TEST_F(Match, ScoresAndPaysByDamageKillsAndDeaths) {
  Fight({{kScout, kRedTeam}, {kScout, kRedTeam}});
  MatchProperties& board = *MatchProperties::instance;
  board.AllProperties[0] = {.damage = 1250, .kill = 3, .deaths = 2};
  board.AllProperties[1] = {.damage = 430, .kill = 1, .deaths = 4};
  EXPECT_EQ(board.GetTeamScore(kRedTeam), 14);
  EXPECT_FLOAT_EQ(board.GetPlayerCharacter(0), 203);
  // The cap is read at payment: the same figures that gave 203 now give 100.
  GameManagerAll::instan->maxCoinPerMatch = 100;
  EXPECT_EQ(board.GetPlayerCharacter(0), 100);

  // Forty deaths outweigh all that the other player earned, yet the team's score stops at 0 and
  // the pay at 50.
  board.AllProperties[1] = {.deaths = 40};
  EXPECT_EQ(board.GetTeamScore(kRedTeam), 0);
  EXPECT_EQ(board.GetPlayerCharacter(1), 50);
}

TEST_F(Match, EndsAndPaysOnceHoweverOftenItIsTold) {
  Fight({kScout});
  for (int time = 0; time < 3; ++time) {
    Arena().BeginEndGame();
    game.Run(30);
  }
  // The count at the backend shows that the second and third endings paid nothing more. Nobody
  // scored, hence the least pay of 50 and the draw.
  EXPECT_EQ(game[0].backendLink->Count("AddCoinEndGame"), 1);
  EXPECT_EQ(GameManagerAll::instan->user.score, 50);
  EXPECT_EQ(CoinEndGame::instan->txtCoin->text, "50");
  EXPECT_EQ(Display().txtResult->text, "Match Draw");
}

TEST_F(Match, DropsCallsThatAreNotTheSendersToMake) {
  Fight({{kScout, kRedTeam}, {kScout, kBlueTeam}, {kScout, kBlueTeam}});
  // The second client sends these calls by name, past the game code that would normally make them.
  // It is not the master and does not own the victim.
  As(1);
  NetView& victim = *Hero(0).netView;
  Arena().object->Get<NetView>()->Send(RemoteCall<>{"RPC_EndGame", To::Others, From::Anyone});
  victim.Send(RemoteCall<std::uint8_t>{"RPC_Death", To::Others, From::Anyone}, 1);
  victim.Send(RemoteCall<float>{"RPC_UpdateHealth", To::Others, From::Anyone}, 1);
  constexpr RemoteCall<float, std::uint8_t> kAnyDamage{"RPC_TakeDamage", To::Others, From::Anyone};
  // The second argument names who dealt the hit. The sender is player 1, so a hit in the name of
  // player 2 is dropped, as are the negative and the infinite amounts.
  victim.Send(kAnyDamage, 50, 2);
  victim.Send(kAnyDamage, -50, 1);
  victim.Send(kAnyDamage, INFINITY, 1);
  // The one proper hit among them, which must still count: the victim ends at its full health less
  // 5.
  victim.Send(kAnyDamage, 5, 1);
  Hero(1).netView->Send(RemoteCall<std::uint8_t>{"RPC_SwitchWeapon", To::Others, From::Anyone}, 7);
  game.Run(0.5f);

  As(0);
  EXPECT_FALSE(Arena().endGame);
  EXPECT_EQ(HealthOf(0), Hero(0).characterConfig.maxHealth - 5);
  EXPECT_EQ(Hero(1).characterController->currentWeapon, 0);
}

TEST_F(Match, AHeroOfAPeerCannotTakeThePlayerIdOfAnotherSeat) {
  constexpr std::uint8_t kOtherSeat = 2;  // a human's, and free
  Fight({{kScout, kRedTeam}, {kScout, kBlueTeam}});
  As(1);
  Character& impostor = *Current<Realtime>().Create(Arena().heroes[kScout].path).Get<Character>();
  impostor.SetInfor(kRedTeam, "Impostor", kOtherSeat);
  // The view's id is the same on each client, so it finds the copy of this hero on the first one.
  const int view = impostor.netView->Id();
  game.Run(0.5f);

  As(0);
  const NetView* copy = Current<Realtime>().FindView(view);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->object->Get<Character>()->characterName, "");
  // The first 2 is the actor number of the client at index 1, the second is the claimed
  // kOtherSeat.
  EXPECT_TRUE(game[0].runtime.log.Mentions("Actor 2 claimed the player id 2"));
}

TEST_F(Match, AHealFromATeammatesMedicNeverLowersAHero) {
  Fight({{kScout, kRedTeam}, {kMedic, kRedTeam}});
  As(1);
  Hero(0).netView->Send(RemoteCall<float>{"RPC_UpdateHealth", To::OthersRestated, From::Anyone}, 1);
  game.Run(0.5f);
  As(0);
  EXPECT_EQ(HealthOf(0), Hero(0).characterConfig.maxHealth);
}

TEST_F(Match, OfNoLengthEndsAtItsFirstTick) {
  Gather({kScout});
  // Set before the battle begins, so that the clock starts from nothing and the first second ends
  // the match.
  GameManagerAll::instan->matchTime.fill(0);
  game.RunUntilBattle();
  game.Run(1.1f);
  EXPECT_TRUE(Arena().endGame);
  EXPECT_EQ(Clock(), "00:00");
}

TEST_F(Match, GivesAHeroWithoutUsableTuningItsTemplates) {
  Gather({kScout});
  // Cuts every hero's list of shot times to one entry before the hero is made, which leaves no
  // usable tuning to take.
  for (CharacterConfig& tuning : GameManagerAll::instan->listCharacters.characterConfigs) tuning.timeShoot.resize(1);
  const Character& hero = *Current<Realtime>().Create("Characters/General/Soldier").Get<Character>();
  EXPECT_TRUE(hero.characterConfig.IsUsable());
  expectedErrors = 1;
}

// Each kind of match on a map whose bundle comes late, as a browser's does from its site once the match is chosen.
struct LateMapCase {
  const char* name;
  int scene;

  // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
  // struct.
  friend void PrintTo(const LateMapCase& kind, std::ostream* out) { *out << kind.name; }
};

class OnALateMap : public MatchTest, public testing::WithParamInterface<LateMapCase> {
 protected:
  OnALateMap() : MatchTest({.bundleArrivals = LateMaps(kLateQuestions)}) {}

  static constexpr int kLateQuestions = 40;
};

TEST_P(OnALateMap, PutsEveryPlaceWhereTheMapDoesAndPlays) {
  Fight({kScout, kScout}, GetParam().scene);
  // Slots are numbered from the first match scene, so the scene at kFirstMatchScene + 3 reads slot
  // 3.
  const auto map = LoadMap(kMatchSlots.at(GetParam().scene - kFirstMatchScene).map);
  ASSERT_TRUE(map);
  for (const int player : {0, 1}) {
    const Character& hero = As(player);
    Object& markers = *Arena().tranformTeams[kRedTeam]->Parent();
    for (const auto& [name, places] : map->markers) {
      const std::vector<Object*> shown = markers.Require(name).Children();
      // Has to stop the test here, because the loop below indexes both lists with the same number.
      ASSERT_EQ(shown.size(), places.size()) << name;
      float farthest = 0;
      for (std::size_t place = 0; place < places.size(); ++place) {
        farthest = std::max(farthest, Distance(shown[place]->Position(), places[place].position));
      }
      EXPECT_LT(farthest, 0.01f) << name << ", player " << player;
    }
    // The smallest distance to any spawn point of the hero's own team; which of them it got does
    // not matter.
    const auto nearest = std::ranges::min(map->markers.at(fmt::format("spawn_{}", hero.team)), {}, [&](auto& spawn) {
      return Distance(spawn.position, hero.object->Position());
    });
    EXPECT_LT(Distance(nearest.position, hero.object->Position()), 2) << "player " << player;
  }

  // The clock counts on both, and the objective has not ended the match.
  std::array<std::string, 2> clocks;
  for (const int player : {0, 1}) {
    As(player);
    clocks[player] = Display().txtTime->text;
  }
  // The clock shows whole seconds, so two of them are sure to change its text.
  game.Run(2);
  for (const int player : {0, 1}) {
    As(player);
    EXPECT_FALSE(Arena().endGame) << "player " << player;
    EXPECT_NE(Display().txtTime->text, clocks[player]) << "player " << player;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, OnALateMap,
    testing::Values(LateMapCase{"Score", kFirstMatchScene}, LateMapCase{"Flags", kFirstMatchScene + 1},
                    LateMapCase{"Robots", kFirstMatchScene + 2}, LateMapCase{"Payload", kFirstMatchScene + 3},
                    LateMapCase{"Hill", kFirstMatchScene + 6}, LateMapCase{"Impostor", kImpostorScene}),
    [](const testing::TestParamInfo<LateMapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace windup::test
