#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/backend/memory_http_transport.h"
#include "platform/world/runtime.h"
#include "protocol/backend/codec.h"
#include "protocol/secrets.h"
#include "server/backend/backend_service.h"

namespace windup {

// The real backend on an in-memory database, with cheap passwords and seeded dice.
//
//   MemoryBackend backend(clock, R"({"match_time": 30})");
//   const protocol::Session ann = backend.AddPlayer("Annie");  // her password is kPassword
//   backend.Give(ann, protocol::kIronKeys, 1000);
//   MemoryHttpTransport& link = backend.Connect(runtime);      // installs the runtime's BackendClient
//   link.Fail("LuckyRotate");
class MemoryBackend {
 public:
  static constexpr char kPassword[] = "secret-1";
  // Where clients are told that the relay is: the host is `MemoryHttpTransport::kHost`.
  static constexpr int kRelayPort = 7351;

  // Lets clients grant themselves currency and score, which `Give` and `SetScore` rely on.
  static server::BackendSettings Settings();

  // `titleChanges` is a JSON object whose keys replace those of the built-in title data.
  explicit MemoryBackend(const Clock& clock, std::string_view titleChanges = "{}",
                         server::BackendSettings settings = Settings());

  MemoryHttpTransport& Connect(Runtime& runtime);
  // The same, and the client is signed in as a new player by the end of the runtime's next frame.
  MemoryHttpTransport& ConnectAs(Runtime& runtime, const std::string& name);

  // Registers on the title on which the game registers.
  protocol::Session AddPlayer(const std::string& name);
  // A further session of a player who has registered there with kPassword.
  protocol::Session SignIn(const std::string& name);

  void Give(const protocol::Session& player, const std::string& currency, int amount);
  // Of an item that has a price in gold keys.
  void GiveItem(const protocol::Session& player, const std::string& itemId);
  void SetScore(const protocol::Session& player, int score);
  protocol::Inventory InventoryOf(const protocol::Session& player) { return Do(player, protocol::GetInventoryCall{}); }

  // The next wheel spin rolls this, or the next crate holds the unowned item with this index.
  void ForceRoll(int roll) { forcedRolls.push_back(roll); }

  template <class Call>
  protocol::Outcome<typename Call::Result> Try(const protocol::Session& player, const Call& call) {
    const auto request = protocol::MakeRequest(call, player.token, protocol::RandomHex(8));
    return protocol::ReadResponse<typename Call::Result>(service.Handle(request));
  }

  // Throws if the call is refused.
  template <class Call>
  typename Call::Result Do(const protocol::Session& player, const Call& call) {
    const auto outcome = Try(player, call);
    if (const auto* error = std::get_if<protocol::BackendError>(&outcome)) throw std::runtime_error(error->Report());
    return std::get<0>(outcome);
  }

  server::BackendService& Service() { return service; }
  const protocol::TicketKey& TicketKey() const { return service.Settings().ticketKey; }

 private:
  int Roll(int sides);

  std::deque<int> forcedRolls;
  server::Dice dice = server::SeededDice(1);
  server::BackendService service;
};

}  // namespace windup
