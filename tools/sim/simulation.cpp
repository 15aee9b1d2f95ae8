#include "sim/simulation.h"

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
constexpr std::array kModeNames = {"ScoreMatch", "CaptureTheFlag", "Robots", "Payload", "Impostor", "KingOfTheHill"};

Json DescribeCharacters() {
  Json characters = Json::array();
  for (const auto& [id, record] : MatchProperties::instance->AllProperties) {
    const Character* character = MatchProperties::instance->getCharacter(id);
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

Json DescribeClient(Playground::Player& player) {
  const Runtime::Scope scope(player.runtime);
  const ArenaManager& arena = *ArenaManager::instan;
  const bool hasResult = arena.endGame && arena.gameMode != ArenaMode::Impostor;
  return {{"left", !player.running},
          {"team", arena.playerTeam},
          {"result", hasResult ? arena.gUIController->txtResult->text : ""},
          {"coins", GameManagerAll::instan->user.score},
          {"payments", player.backendLink->Count("AddCoinEndGame")},
          {"bytesDown", player.line->Total().received},
          {"bytesUp", player.line->Total().sent},
          {"characters", DescribeCharacters()}};
}

void Inflict(const Mishap& mishap, Playground::Player& player, double sinceItBegan) {
  if (sinceItBegan < 0 || !player.running) return;
  if (mishap.kind == Mishap::Kind::Pauses) return player.runtime.SetPaused(sinceItBegan < mishap.seconds);

  const Runtime::Scope scope(player.runtime);
  const bool saysGoodbye = mishap.kind == Mishap::Kind::Leaves;
  if (saysGoodbye) ArenaManager::instan->LeaveRoom();
  player.running = saysGoodbye && sinceItBegan < kGoodbyeTime;
}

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
    if (watch) longest = std::max(longest, static_cast<double>(watch->Longest()));
  }
  return std::round(longest * 10) / 10;
}

// Returns the length of the battle as the current client saw it.
double PlayToTheEnd(Playground& game, const std::optional<Mishap>& mishap) {
  const ArenaManager& arena = *ArenaManager::instan;
  const double start = game.clock.Seconds();
  double battleSeconds = 0;
  const auto isPaid = [] { return CoinEndGame::instan->coinPanel->IsActive(); };
  while (!game.RunUntilAll(isPaid, 0)) {
    const double elapsed = game.clock.Seconds() - start;
    if (elapsed > kLongestMatch) throw std::runtime_error("the match did not end");
    if (mishap) Inflict(*mishap, game[mishap->player], elapsed - mishap->at);
    game.Step();
    if (arena.startedGame && !arena.endGame) battleSeconds += game.settings.frame;
  }
  return std::round(battleSeconds * 100) / 100;
}

}  // namespace

Json Simulate(const SimulationPlan& plan) {
  const std::clock_t cpuStart = std::clock();
  Playground game(plan.playground);
  game.StartMatch(plan.scene, std::vector<Playground::Seat>(plan.clients, plan.hero));
  for (int index = 0; index < plan.clients; ++index) game[index].line->SetConditions(plan.line);

  const std::optional<Mishap> mishap = plan.masterLeavesAt ? Mishap{.at = *plan.masterLeavesAt} : plan.mishap;
  const Runtime::Scope witness(game[mishap && mishap->player == 0 ? plan.clients - 1 : 0].runtime);
  const ObjectiveWatch& objective = NewObject("ObjectiveWatch").Add<ObjectiveWatch>();
  const std::vector<Ref<StandstillWatch>> standstills = WatchTheBots(game);
  const double battleSeconds = PlayToTheEnd(game, mishap);

  Json clients = Json::array();
  for (int index = 0; index < plan.clients; ++index) clients.push_back(DescribeClient(game[index]));
  return {{"mode", kModeNames.at(static_cast<int>(ArenaManager::instan->gameMode))},
          {"battleSeconds", battleSeconds},
          {"cpuSeconds", static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC},
          {"logErrors", game.LoggedErrors()},
          {"longestStandstill", LongestOf(standstills)},
          {"objective", objective.Describe()},
          {"clients", clients}};
}

}  // namespace windup
