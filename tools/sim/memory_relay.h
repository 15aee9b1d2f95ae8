#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/realtime/realtime.h"
#include "platform/world/runtime.h"
#include "protocol/relay/memory_network.h"
#include "server/relay/relay.h"

namespace windup {

// The real relay on an in-memory network. Call `Service` once for each frame of the clients.
//
//   MemoryRelay relay(clock, backend.TicketKey());
//   protocol::MemoryLine& line = relay.Connect(ann);  // installs the runtime's Realtime
//   relay.Connect(bob);
//   MeetInRoom({&ann, &bob}, stepAll);
//   line.SetConditions({.delay = 0.075, .loss = 0.05});
class MemoryRelay {
 public:
  // Where a `MemoryBackend` says that the relay is.
  static const std::string kAddress;

  explicit MemoryRelay(const Clock& clock, const protocol::TicketKey& key = protocol::TicketKey::Generate(),
                       std::uint64_t seed = 1, server::RelaySettings settings = {});

  // For a runtime that gets its tickets from its `BackendClient`.
  protocol::MemoryLine& Connect(Runtime& runtime);
  // For one without a backend.
  protocol::MemoryLine& ConnectAs(Runtime& runtime, const std::string& name);

  std::string TicketFor(const std::string& name) const;
  void Service();
  // The relay shuts down, and tells its clients.
  void Stop() { relay.reset(); }
  bool IsRunning() const { return relay.has_value(); }
  const server::Relay& Server() const { return *relay; }

  protocol::MemoryNetwork network;

 private:
  protocol::MemoryLine& Install(Runtime& runtime, RelayPassSource passSource);

  const Clock& clock;
  protocol::TicketKey key;
  std::optional<server::Relay> relay;
};

// Connects the clients and brings them into one room, as actors 1, 2, ...; `step` runs a frame of them all and of the
// relay. The room keeps what leavers made, as the game's rooms do. Throws if they do not get there.
void MeetInRoom(const std::vector<Runtime*>& clients, const std::function<void()>& step,
                const RoomOptions& options = {.playerTtlMs = 30000, .cleanUpOnLeave = false},
                const std::string& name = "room");

}  // namespace windup
