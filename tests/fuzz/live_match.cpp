// What the relay passes on to the game clients of a live match: calls and streams from a third member of the room, a
// client that speaks the protocol directly and so can say anything. The players' clients, an engineer's, a medic's and
// a spy's so that building, healing and cloaking calls are among theirs, decode and apply it all.
//
// The input is a list of steps in the wire format: a call, a stream record, the creation or destruction of an object,
// a change of player or room properties, a change of level, a kick, or a pause of some frames. Whatever the intruder
// sends, no client may fault, the match must go on with all of them in the room, and no hero may be hurt:
// calls that are not the intruder's own must not count.
//
// Setting up a match takes seconds, so one match serves every input of a run, and a fresh one follows any input that
// ends it.

#include "fuzz/live_match.h"

#include <cstdlib>

#include "core/match/arena_manager.h"
#include "core/scene_ids.h"
#include "core/teams.h"
#include "heroes/character.h"
#include "heroes/health_controller.h"
#include "protocol/relay/wire_reader.h"

namespace windup::fuzz {
namespace {

using namespace protocol;

constexpr float kSettle = 0.3f;  // seconds for what was sent to arrive and be applied
constexpr int kMostSteps = 64;

}  // namespace

LiveMatch::LiveMatch() : game({.titleChanges = R"({"match_time": 3600})"}) {
  game.StartMatch(kFirstMatchScene, {{kEngineer, kRedTeam}, {kMedic, kBlueTeam}, {kSpy, kRedTeam}}, false);
  if (!game.RunUntilBattle()) std::abort();
  const std::string room = game[0].runtime.Get<Realtime>().CurrentRoom()->name;
  intruder.emplace(line->Dial(MemoryRelay::kAddress), game.clock);  // late, or the relay would tire of waiting
  intruder->Queue(request::Hello{.ticket = game.relay.TicketFor("intruder"), .region = std::string(kDefaultRegion)});
  intruder->Queue(request::JoinRoom{.name = room});
  if (!game.RunUntil([&] { return Hear(), joined; }, kSettle * 10)) std::abort();
  Run(kSettle);
  for (int player = 0; player < kPlayers; ++player) health[player] = HealthOf(player);
}

void LiveMatch::Send(const Step& step) {
  std::visit(
      [&]<class Kind>(const Kind& message) {
        if constexpr (std::is_same_v<Kind, Pause>) {
          Run(game.settings.frame * static_cast<float>(message.frames));
        } else if constexpr (std::is_same_v<Kind, ViewState>) {
          intruder->Queue(message);
        } else {
          intruder->Queue(Request(message));
        }
      },
      step);
}

void LiveMatch::Run(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool LiveMatch::RunUntil(const std::function<bool()>& condition, float longest) {
  return game.RunUntil([&] { return Hear(), condition(); }, longest);
}

bool LiveMatch::CheckPlayers() {
  for (int player = 0; player < kPlayers; ++player) {
    const Runtime::Scope scope(game[player].runtime);
    const ArenaManager* arena = ArenaManager::instan.Get();
    if (!Current<Realtime>().InRoom() || !arena || arena->endGame || HealthOf(player) < health[player]) std::abort();
  }
  return joined && !intruder->Ended();
}

float LiveMatch::HealthOf(int player) {
  const Runtime::Scope scope(game[player].runtime);
  return ArenaManager::instan->playerCharacter->healthController->currentHealth;
}

void LiveMatch::Hear() {
  intruder->Flush();
  auto [events, states] = intruder->Receive();
  for (Event& event : events) {
    if (std::holds_alternative<event::RoomJoined>(event)) joined = true;
    if (std::holds_alternative<event::RoomLeft>(event)) joined = false;
    // Until it enters the level, the relay drops what it says there.
    if (const auto* level = std::get_if<event::LevelChanged>(&event))
      intruder->Queue(request::EnterLevel{level->visit});
    if (auto* call = std::get_if<event::Called>(&event))
      heard.push_back(request::Call{call->stamp.Target(), call->body});
  }
  for (ViewState& state : states) heard.push_back(std::move(state));
}

}  // namespace windup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace windup::fuzz;
  static std::unique_ptr<LiveMatch> match;
  if (!match) match = std::make_unique<LiveMatch>();
  match->heard.clear();
  windup::protocol::WireReader reader({data, size});
  for (int steps = 0; steps < kMostSteps && !reader.AtEnd(); ++steps) {
    const Step step = reader.Read<Step>();
    if (!reader.Ok()) break;
    match->Send(step);
  }
  match->Run(kSettle);
  if (!match->CheckPlayers()) match.reset();
  return 0;
}
