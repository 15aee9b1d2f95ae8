/*
 * Plays a match frame by frame on virtual time and turns the outcome into JSON. Simulate seats the
 * players, sets their line conditions and notes their balances; PlayToTheEnd then lets MishapTimer
 * strike, steps the game and presses "Retry" for clients that lost their connection. Singletons
 * such as ArenaManager::instan belong to the runtime in scope, so the helpers that read them need
 * a Runtime::Scope open, their own or the caller's. One client, the witness, stays in scope during
 * play and supplies the figures for the match as a whole.
 */
#include "sim/simulation.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "core/match/arena_manager.h"
#include "core/match/coin_end_game.h"
#include "core/match/match_properties.h"
#include "core/state/game_manager_all.h"
#include "heroes/character.h"
#include "heroes/hud/gui_controller.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/text.h"
#include "sim/objective.h"
#include "sim/standstill_watch.h"

namespace windup {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kLongestMatch = 1800;  // seconds
constexpr float kGoodbyeTime = 0.1f;   // seconds for which a leaver still runs
constexpr double kOpeningFight = 20;   // seconds of battle whose deaths tell whether the match started too hot
// Indexed by the numeric value of ArenaMode, so the order must follow that enum.
constexpr std::array kModeNames = {"ScoreMatch", "CaptureTheFlag", "Robots", "Payload", "Impostor", "KingOfTheHill"};

Json DescribeCharacters() {
  Json characters = Json::array();
  for (const auto& [id, record] : MatchProperties::instance->AllProperties) {
    const Character* character = MatchProperties::instance->getCharacter(id);
    // A scoreboard record without a character on this client is left out.
    if (!character) continue;
    characters.push_back({{"id", id},
                          {"team", character->team},
                          {"hero", character->heroName},
                          {"bot", character->IsBot()},
                          {"kills", record.kill},
                          {"deaths", record.deaths},
                          {"damage", record.damage}});
  }
  return characters;
}

// As the backend holds it, whatever the client believes.
int IronKeysOf(Playground& game, const Playground::Player& player) {
  // The player's own token makes the backend answer for that player's account.
  const protocol::Session session{.token = player.backendLink->Token()};
  return game.backend.Do(session, protocol::GetInventoryCall{}).balances.at(protocol::kIronKeys);
}

struct Balances {
  int held = 0;   // by the backend
  int shown = 0;  // by the client
};

Balances BalancesOf(Playground& game, Playground::Player& player) {
  const Runtime::Scope scope(player.runtime);
  return {IronKeysOf(game, player), GameManagerAll::instan->user.coin};
}

// The key figures are differences: 40 held before and 55 after gives keysEarned 15. keysShown does
// the same with the client's own count, so the two part when the client's belief drifts from the
// backend.
Json DescribeClient(Playground& game, Playground::Player& player, const Balances& before, bool lostConnection) {
  const Balances after = BalancesOf(game, player);
  const Runtime::Scope scope(player.runtime);
  const ArenaManager& arena = *ArenaManager::instan;
  const bool hasResult = arena.endGame && arena.gameMode != ArenaMode::Impostor;
  return {{"left", !player.running},
          {"team", arena.playerTeam},
          {"result", hasResult ? arena.gUIController->txtResult->text : ""},
          {"coins", GameManagerAll::instan->user.score},
          {"payments", player.backendLink->Count("AddCoinEndGame")},
          {"keysEarned", after.held - before.held},
          {"keysShown", after.shown - before.shown},
          {"lostConnection", lostConnection},
          {"offline", Current<Realtime>().IsOffline()},
          {"bytesDown", player.line->Total().received},
          {"bytesUp", player.line->Total().sent},
          {"characters", DescribeCharacters()}};
}

// 12.3456 becomes 1234.56, then 1235, then 12.35.
double Hundredths(double seconds) { return std::round(seconds * 100) / 100; }

bool HasBegun(MatchPhase phase, Playground::Player& player) {
  const Runtime::Scope scope(player.runtime);
  const ArenaManager& arena = *ArenaManager::instan;
  switch (phase) {
    // True at once, because StartMatch returns only when the heroes are there.
    case MatchPhase::Countdown: return true;
    case MatchPhase::Battle: return arena.startedGame;
    case MatchPhase::EndSequence: return arena.endGame;
    case MatchPhase::CoinCredit: return player.backendLink->Count("AddCoinEndGame") > 0;
  }
  return false;
}

// Nothing more reaches the clients, and they learn of it only from the silence.
void KillRelay(Playground& game) {
  // The lines are cut before the relay stops, so that nothing its stopping might send gets
  // through.
  for (std::size_t index = 0; index < game.PlayerCount(); ++index) game[index].line->SetConditions({.cut = true});
  game.relay.Stop();
}

// Called on every frame from the strike onward, so each kind must bear repetition. `sinceItBegan`
// is the time since the strike fell due.
void Inflict(const Mishap& mishap, Playground& game, double sinceItBegan) {
  Playground::Player& player = game[mishap.player];
  if (!player.running) return;
  if (mishap.kind == Mishap::Kind::RelayDies) {
    if (game.relay.IsRunning()) KillRelay(game);
    return;
  }
  // Also ends the pause: with `seconds` at 5, a call at 4.9 pauses the app and one at 5.1 resumes
  // it.
  if (mishap.kind == Mishap::Kind::Pauses) return player.runtime.SetPaused(sinceItBegan < mishap.seconds);

  const Runtime::Scope scope(player.runtime);
  const bool saysGoodbye = mishap.kind == Mishap::Kind::Leaves;
  if (saysGoodbye) ArenaManager::instan->LeaveRoom();
  // A leaver runs on for kGoodbyeTime, about five frames of 0.02 s, so that its farewell can still
  // go out. One that vanishes gets false here on the first call.
  player.running = saysGoodbye && sinceItBegan < kGoodbyeTime;
}

// Each watch is made inside its own client's runtime, since it reads that runtime's arena and
// bots.
std::vector<Ref<StandstillWatch>> WatchTheBots(Playground& game) {
  std::vector<Ref<StandstillWatch>> watches;
  for (std::size_t index = 0; index < game.PlayerCount(); ++index) {
    const Runtime::Scope scope(game[index].runtime);
    watches.emplace_back(&NewObject("StandstillWatch").Add<StandstillWatch>());
  }
  return watches;
}

// Seconds, to a tenth.
double LongestOf(const std::vector<Ref<StandstillWatch>>& watches) {
  double longest = 0;
  for (const Ref<StandstillWatch>& watch : watches) {
    // Empty references are passed over; with none left the result is 0.
    if (watch) longest = std::max(longest, static_cast<double>(watch->Longest()));
  }
  return std::round(longest * 10) / 10;
}

// Strikes once its phase has gone on for long enough on its player's client.
class MishapTimer {
 public:
  explicit MishapTimer(std::optional<Mishap> mishap) : mishap(std::move(mishap)) {}

  // The phase's start is noted once, on the first frame that finds it begun. If that is 12.0 and
  // `at` is 3, Inflict runs from 15.0 on, and at 15.5 it is told 0.5.
  void Tick(Playground& game) {
    if (!mishap) return;
    const double now = game.clock.Seconds();
    if (!phaseBegan && HasBegun(mishap->phase, game[mishap->player])) phaseBegan = now;
    if (!phaseBegan || now - *phaseBegan < mishap->at) return;
    if (!struck) struck = now;
    Inflict(*mishap, game, now - *phaseBegan - mishap->at);
  }
  std::optional<double> StruckAt() const { return struck; }

 private:
  std::optional<Mishap> mishap;
  std::optional<double> phaseBegan;
  std::optional<double> struck;
};

// As a player would, each goes on offline when it has lost its connection. Returns whether it had.
bool RetryIfLost(Playground::Player& player) {
  if (!player.running) return false;
  const Runtime::Scope scope(player.runtime);
  GUIController& display = *ArenaManager::instan->gUIController;
  if (!display.disConnectPanel->IsActive()) return false;
  display.Retry();
  return true;
}

bool AnyoneHurt() {
  return std::ranges::any_of(MatchProperties::instance->AllProperties,
                             [](const auto& entry) { return entry.second.damage > 0; });
}

// By team, the deaths on the current client's scoreboard.
Json DeathsByTeam() {
  PerTeam<int> deaths{};
  for (const auto& [id, record] : MatchProperties::instance->AllProperties) {
    const Character* character = MatchProperties::instance->getCharacter(id);
    // Only teams from 0 to kTeamCount - 1 have a slot, so deaths of other characters are not
    // counted.
    if (character && character->team >= 0 && character->team < kTeamCount) deaths.at(character->team) += record.deaths;
  }
  return deaths;
}

struct Playthrough {
  double battleSeconds = 0;          // as the current client saw it
  Json firstDamage;                  // seconds into the battle, which begins as the doors open; or null
  Json earlyDeaths;                  // by team, in the opening fight; null if the battle was shorter
  std::vector<bool> lostConnection;  // by player
  Json mishapStruck;                 // seconds after the heroes appeared, or null
};

// Needs the witness's runtime in scope: `arena`, the damage and the deaths are all read from it.
Playthrough PlayToTheEnd(Playground& game, const std::optional<Mishap>& mishap) {
  const ArenaManager& arena = *ArenaManager::instan;
  const double start = game.clock.Seconds();
  Playthrough playthrough{.lostConnection = std::vector<bool>(game.PlayerCount())};
  MishapTimer timer(mishap);
  const auto isPaid = [] { return CoinEndGame::instan->coinPanel->IsActive(); };
  // With no time allowed the call only asks; the frames advance through Step below. Stopped
  // players are not asked, so one that left cannot hold up the end.
  while (!game.RunUntilAll(isPaid, 0)) {
    if (game.clock.Seconds() - start > kLongestMatch) throw std::runtime_error("the match did not end");
    timer.Tick(game);
    game.Step();
    for (std::size_t index = 0; index < game.PlayerCount(); ++index) {
      if (RetryIfLost(game[index])) playthrough.lostConnection[index] = true;
    }
    if (arena.startedGame && !arena.endGame) playthrough.battleSeconds += game.settings.frame;
    // Null marks a figure not yet taken, so the first damage is kept and later damage changes
    // nothing.
    if (playthrough.firstDamage.is_null() && AnyoneHurt())
      playthrough.firstDamage = Hundredths(playthrough.battleSeconds);
    if (playthrough.earlyDeaths.is_null() && playthrough.battleSeconds >= kOpeningFight)
      playthrough.earlyDeaths = DeathsByTeam();
  }
  playthrough.battleSeconds = Hundredths(playthrough.battleSeconds);
  if (const auto struck = timer.StruckAt()) playthrough.mishapStruck = Hundredths(*struck - start);
  return playthrough;
}

}  // namespace

Json Simulate(const SimulationPlan& plan) {
  const std::clock_t cpuStart = std::clock();
  Playground game(plan.playground);
  game.StartMatch(plan.scene, std::vector<Playground::Seat>(plan.clients, plan.hero));
  for (int index = 0; index < plan.clients; ++index) {
    // Set only after StartMatch, so meeting and loading do not suffer from the plan's line. The
    // backend link is separate from the relay line and takes only the delay.
    game[index].line->SetConditions(plan.line);
    game[index].backendLink->latency = plan.line.delay;
  }

  std::vector<Balances> before;
  for (int index = 0; index < plan.clients; ++index) before.push_back(BalancesOf(game, game[index]));

  // masterLeavesAt wins over `mishap`. A value of 30 relies on Mishap's defaults: player 0 leaves
  // 30 s into the countdown phase.
  const std::optional<Mishap> mishap = plan.masterLeavesAt ? Mishap{.at = *plan.masterLeavesAt} : plan.mishap;
  // The witness should outlast the mishap. With three clients, a mishap to player 0 makes client 2
  // the witness, and any other plan client 0. A lone client is its own witness.
  const Runtime::Scope witness(game[mishap && mishap->player == 0 ? plan.clients - 1 : 0].runtime);
  // Must follow the witness's scope, which decides the runtime that the watch is added to.
  const ObjectiveWatch& objective = NewObject("ObjectiveWatch").Add<ObjectiveWatch>();
  const std::vector<Ref<StandstillWatch>> standstills = WatchTheBots(game);
  const Playthrough playthrough = PlayToTheEnd(game, mishap);

  Json clients = Json::array();
  for (int index = 0; index < plan.clients; ++index)
    clients.push_back(DescribeClient(game, game[index], before[index], playthrough.lostConnection[index]));
  // cpuSeconds is the processor time of the whole process since before the playground was built,
  // so it includes loading.
  return {{"mode", kModeNames.at(static_cast<int>(ArenaManager::instan->gameMode))},
          {"battleSeconds", playthrough.battleSeconds},
          {"firstDamage", playthrough.firstDamage},
          {"earlyDeaths", playthrough.earlyDeaths},
          {"mishapStruck", playthrough.mishapStruck},
          {"cpuSeconds", static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC},
          {"logErrors", game.LoggedErrors()},
          {"longestStandstill", LongestOf(standstills)},
          {"objective", objective.Describe()},
          {"clients", clients}};
}

}  // namespace windup
