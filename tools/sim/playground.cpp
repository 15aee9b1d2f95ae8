/*
 * Plays several clients, their backend and their relay in one process on one clock, which moves
 * only in Step. StartMatch seats the players, lets them sign in, gathers them in a room, loads the
 * scene and waits for their heroes; a lone player goes without the room. A set-up stage that takes
 * too long throws.
 */
#include "sim/playground.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/match/arena_manager.h"
#include "core/state/game_manager_all.h"
#include "platform/assets/assets.h"
#include "platform/realtime/realtime.h"
#include "platform/world/world.h"

namespace windup {
namespace {

constexpr float kLongestSetUp = 30;      // seconds
constexpr float kLongestCountdown = 90;  // seconds

// `what` completes the message: "connect" gives "the players did not connect".
void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(fmt::format("the players did not {}", what));
}

}  // namespace

Playground::Playground(Settings chosen)
    : settings(std::move(chosen)),
      backend(clock, settings.titleChanges),
      relay(clock, backend.TicketKey(), settings.seed, settings.relay) {}

Playground::Player& Playground::AddPlayer(ClientSetup setup) {
  // A new source gives the same first number each time, so the players' seeds are that number,
  // then one more, then two more. A seed already in the setup is replaced.
  setup.runtime.seed = RandomSource(settings.seed).Next() + players.size();
  setup.touchScreen |= settings.touchScreen;
  setup.runtime.name = fmt::format("player {}", players.size() + 1);
  // Each player has an allocation of its own, so this reference and the addresses of the runtimes
  // survive growth of the list.
  Player& player = *players.emplace_back(std::make_unique<Player>(clock, std::move(setup)));
  if (settings.bundleArrivals) {
    player.runtime.Install<Assets>(std::make_shared<AssetLibrary>(ShippedStreamingFolder(), settings.bundleArrivals));
  }
  player.backendLink = &backend.Connect(player.runtime);
  player.line = &relay.Connect(player.runtime);
  return player;
}

void Playground::SeatPlayer(int scene, const Seat& seat, bool offline, bool bots) {
  Player& player = AddPlayer();
  player.Start(QuickMatch::Plan{scene, seat.hero, fmt::format("Player{}", players.size()), offline, bots});
  const Runtime::Scope scope(player.runtime);
  GameManagerAll::instan->user.team = seat.team;
  GameManagerAll::instan->user.heroEquipments.equipments[kHeroNamesById[seat.hero]] = seat.outfit;
  Current<Realtime>().SetPlayerProperties({{"PlayerTeam", seat.team}});
}

void Playground::StartMatch(int scene, const std::vector<Seat>& seats, bool bots) {
  const bool offline = seats.size() == 1;
  for (const Seat& seat : seats) SeatPlayer(scene, seat, offline, bots);
  if (!offline) MeetAndLoad(scene);
  WaitForHeroes();
}

void Playground::JoinLate(int scene, const Seat& seat) {
  // The first player has to be in a room already, as its name is read from there.
  const std::string room = players.front()->runtime.Get<Realtime>().CurrentRoom()->name;
  SeatPlayer(scene, seat, false, false);
  WaitForSignIn();
  const Runtime::Scope scope(players.back()->runtime);
  Realtime& realtime = Current<Realtime>();
  // Set before the join, so that it is in force when the newcomer enters the room.
  realtime.SetFollowsLevel(true);
  realtime.Connect();
  Require(RunUntil([&] { return realtime.IsConnected(); }, kLongestSetUp), "connect");
  realtime.JoinRoom(room);
  WaitForHeroes();
}

void Playground::WaitForSignIn() {
  // With a late joiner, the others are in the arena by now. The first test passes them without
  // looking for a QuickMatch.
  const auto isSignedIn = [] { return ArenaManager::instan || World::Current().Find<QuickMatch>()->IsSignedIn(); };
  Require(RunUntilAll(isSignedIn, kLongestSetUp), "sign in");
}

void Playground::WaitForHeroes() {
  Require(RunUntilAll([] { return ArenaManager::instan && ArenaManager::instan->playerCharacter; }, kLongestSetUp),
          "get their heroes");
}

void Playground::MeetAndLoad(int scene) {
  WaitForSignIn();
  std::vector<Runtime*> runtimes;
  for (const auto& player : players) runtimes.push_back(&player->runtime);
  MeetInRoom(runtimes, [this] { Step(); });

  std::vector<int> actors(players.size());
  // MeetInRoom lets them in by the order of the list, so the actors are 1, 2 and so on. Each
  // client gets the full list.
  std::iota(actors.begin(), actors.end(), 1);
  for (Runtime* runtime : runtimes) {
    const Runtime::Scope scope(*runtime);
    GameManagerAll::instan->roomActors = actors;
    Current<Realtime>().SetFollowsLevel(true);
  }
  // Loading comes last, when all the clients have been told to follow the level.
  const Runtime::Scope master(*runtimes.front());
  Current<Realtime>().LoadLevel(scene);
}

void Playground::Step() {
  // The clock goes first, so the relay and the players see the same time within a frame.
  clock.Advance(settings.frame);
  relay.Service();
  for (const auto& player : players) {
    // A player who no longer runs gets no frames but stays in the list.
    if (player->running) player->runtime.Step(settings.frame);
  }
}

void Playground::Run(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Playground::RunUntil(const std::function<bool()>& condition, float longest) {
  // The limit becomes a number of frames: 30 seconds at 0.02 are 1500. The condition is tested
  // before each step and once more after the last, so success on the final frame still counts.
  for (long frames = std::lround(longest / settings.frame); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

bool Playground::RunUntilAll(const std::function<bool()>& condition, float longest) {
  const auto holdsFor = [&](const auto& player) {
    const Runtime::Scope scope(player->runtime);
    // Players who have stopped count as done, or one who left would hold up the rest until the
    // limit. The scope makes the condition look at this player's own world.
    return !player->running || condition();
  };
  return RunUntil([&] { return std::ranges::all_of(players, holdsFor); }, longest);
}

// Returns false when the countdown outlasts the limit, unlike the waits of the set-up, which
// throw.
bool Playground::RunUntilBattle() {
  return RunUntilAll([] { return ArenaManager::instan && ArenaManager::instan->startedGame; }, kLongestCountdown);
}

int Playground::LoggedErrors() const {
  return std::accumulate(players.begin(), players.end(), 0,
                         [](int sum, const auto& player) { return sum + player->runtime.log.ErrorCount(); });
}

}  // namespace windup
