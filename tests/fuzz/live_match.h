#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "protocol/relay/messages.h"
#include "protocol/relay/relay_connection.h"
#include "sim/playground.h"

namespace windup::fuzz {

// As the live match seats them, in the order they join the room; the intruder joins after them.
constexpr int kEngineerPlayer = 0;
constexpr int kMedicPlayer = 1;
constexpr int kSpyPlayer = 2;
constexpr int kPlayers = 3;
constexpr int kIntruderActor = kPlayers + 1;

struct Pause {
  std::uint8_t frames = 0;
  void Fields(auto& wire) { wire(frames); }
};

// What the intruder does next.
using Step =
    std::variant<protocol::request::Call, protocol::ViewState, protocol::request::Create, protocol::request::Destroy,
                 protocol::request::SetPlayerProperties, protocol::request::SetRoomProperties,
                 protocol::request::LoadLevel, protocol::request::Kick, protocol::request::SetRoomAccess, Pause>;

// Three real players in the battle of a real match, and an intruder in their room.
class LiveMatch {
 public:
  LiveMatch();

  void Send(const Step& step);
  // These pass on what the intruder hears.
  void Run(float seconds);
  // False if the time ran out first.
  bool RunUntil(const std::function<bool()>& condition, float longest);
  // Whether the intruder is still in the room. A fault of the players' clients aborts.
  bool CheckPlayers();

  Playground game;
  // What the intruder has heard from the players, as steps that would say it again.
  std::vector<Step> heard;

 private:
  float HealthOf(int player);
  void Hear();

  std::unique_ptr<protocol::MemoryLine> line = game.relay.network.AddLine();
  std::optional<protocol::RelayConnection> intruder;
  bool joined = false;
  float health[kPlayers] = {};
};

}  // namespace windup::fuzz
