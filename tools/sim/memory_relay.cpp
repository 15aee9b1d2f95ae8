/*
 * Runs a relay on a network in memory and gives runtimes their connection to it. Connect gets its
 * pass through the backend, so the relay must have been built with that backend's ticket key,
 * while ConnectAs issues a ticket here with the relay's own. MeetInRoom then brings connected
 * runtimes together by stepping them all until each stage is reached.
 */
#include "sim/memory_relay.h"

#include <algorithm>
#include <stdexcept>

#include "platform/realtime/backend_passes.h"
#include "sim/memory_backend.h"

namespace windup {
namespace {

// For one wait, not for the whole meeting: 50 seconds at 60 frames a second.
constexpr int kMostFrames = 3000;

void StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  // The condition is tested first, so a wait that is already over costs no frame.
  for (int frame = 0; !done(); ++frame) {
    if (frame == kMostFrames) throw std::runtime_error("the clients did not meet in a room");
    step();
  }
}

}  // namespace

const std::string MemoryRelay::kAddress = fmt::format("{}:{}", MemoryHttpTransport::kHost, MemoryBackend::kRelayPort);

MemoryRelay::MemoryRelay(const Clock& clock, const protocol::TicketKey& key, std::uint64_t seed,
                         server::RelaySettings settings)
    : network(clock, seed),
      clock(clock),
      key(key),
      relay(std::in_place, network.Listen(kAddress), clock, key, std::move(settings)) {}

protocol::MemoryLine& MemoryRelay::Connect(Runtime& runtime) { return Install(runtime, AskBackendForPass); }

protocol::MemoryLine& MemoryRelay::ConnectAs(Runtime& runtime, const std::string& name) {
  // Keeps a copy of the name, because the pass may be asked for after this method has returned.
  return Install(runtime, [this, name](const std::string&, const Callback<std::optional<RelayPass>>& answer) {
    answer(RelayPass{kAddress, TicketFor(name)});
  });
}

protocol::MemoryLine& MemoryRelay::Install(Runtime& runtime, RelayPassSource passSource) {
  const std::shared_ptr<protocol::MemoryLine> line = network.AddLine();
  runtime.Install<Realtime>(line, std::move(passSource));
  return *line;
}

std::string MemoryRelay::TicketFor(const std::string& name) const {
  // Expiry is counted on the relay's clock, so under virtual time a ticket ages only as that clock
  // advances.
  return protocol::IssueTicket(key, {"id-" + name, name, clock.UnixSeconds() + protocol::kTicketLifetime});
}

void MemoryRelay::Service() {
  // Does nothing after Stop, so the clients' frames can go on without a relay.
  if (relay) relay->Service();
}

void MeetInRoom(const std::vector<Runtime*>& clients, const std::function<void()>& step, const RoomOptions& options,
                const std::string& name) {
  for (Runtime* client : clients) {
    const Runtime::Scope scope(*client);
    Realtime& realtime = Current<Realtime>();
    if (!realtime.IsConnected() && !realtime.IsConnecting()) realtime.Connect();
    StepUntil(step, [&] { return realtime.IsConnected(); });
    // The first client is in the room before the next one tries to join it. Going one by one also
    // gives the actors their numbers in the order of the list.
    client == clients.front() ? realtime.CreateRoom(name, options) : realtime.JoinRoom(name);
    StepUntil(step, [&] { return realtime.InRoom(); });
  }
  // Those who came early may not have heard of the last to join, so with three clients each has to
  // count three players.
  const auto seesAll = [&](Runtime* client) { return client->Get<Realtime>().Players().size() == clients.size(); };
  StepUntil(step, [&] { return std::ranges::all_of(clients, seesAll); });
}

}  // namespace windup
