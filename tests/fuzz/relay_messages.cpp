// What clients send the relay: three that have said hello and one stranger, each sending whatever the input says.
//
// The input is a list of steps. A step is a byte that names the client (bits 0-1) and what it does (bits 2-3: queue
// messages, queue a state, send a packet past its link, or let time pass), a byte that gives the length of what
// follows, and that many bytes. Whatever they send, the relay must stay whole, and what it sends back must read.

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

#include "fuzz/fuzz_input.h"
#include "protocol/relay/link.h"
#include "protocol/relay/memory_network.h"
#include "protocol/relay/messages.h"
#include "server/relay/relay.h"

namespace windup::fuzz {
namespace {

using namespace protocol;

constexpr char kAddress[] = "127.0.0.1:1";
constexpr int kGreetedClients = 3;
constexpr double kFrame = 0.01;  // seconds
constexpr std::size_t kMaxBatch = 2 << 20;

enum class Action { Messages, State, Packet, Wait };

class Peer {
 public:
  explicit Peer(MemoryNetwork& network) : line(network.AddLine()), transport(line->Dial(kAddress)) {}

  bool Connected() const { return link.has_value(); }
  Link& Connection() { return *link; }
  void SendRaw(ByteSpan packet) {
    if (link) transport->Send(relay, packet);
  }

  // Reads what the relay sent; the relay must never send what a client cannot read.
  void Receive(double now) {
    for (const TransportEvent& event : transport->Poll(0)) {
      if (event.kind == TransportEvent::Kind::Connected) link.emplace(*transport, relay = event.peer, kMaxBatch);
      if (event.kind != TransportEvent::Kind::Received || !link) continue;
      std::vector<Event> events;
      std::vector<ViewState> states;
      const auto delivery = link->Receive(event.packet, now);
      if (!delivery || !Decode(delivery->messages, events) || !Decode(delivery->states, states)) std::abort();
    }
  }

  void Flush(double now) {
    if (!link) return;
    link->Maintain(now);
    link->Flush(now);
    transport->Flush();
  }

 private:
  std::unique_ptr<MemoryLine> line;
  std::unique_ptr<Transport> transport;
  std::optional<Link> link;
  PeerId relay = 0;
};

struct Scene {
  Scene() {
    for (int i = 0; i < kGreetedClients; ++i) {
      Peer& peer = peers[i];
      Step();
      Step();
      if (!peer.Connected()) std::abort();
      const std::string name = "player-" + std::to_string(i);
      const Ticket ticket{"id-" + name, name, clock.UnixSeconds() + kTicketLifetime};
      peer.Connection().QueueMessage(EncodeRequest(request::Hello{.ticket = IssueTicket(key, ticket), .region = "eu"}));
    }
    Step();
  }

  void Step(double seconds = kFrame) {
    clock.Advance(seconds);
    for (Peer& peer : peers) peer.Flush(clock.Seconds());
    relay.Service();
    for (Peer& peer : peers) peer.Receive(clock.Seconds());
  }

  VirtualClock clock;
  MemoryNetwork network{clock};
  TicketKey key;  // all zeros, so that the cases stay the same
  server::Relay relay{network.Listen(kAddress), clock, key, server::RelaySettings{.maxRooms = 4}};
  std::array<Peer, kGreetedClients + 1> peers{Peer(network), Peer(network), Peer(network), Peer(network)};
};

}  // namespace
}  // namespace windup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace windup::fuzz;
  Scene scene;
  Input input(data, size);
  while (!input.Empty()) {
    const std::uint8_t head = input.Byte();
    const windup::protocol::ByteSpan bytes = input.Piece(input.Byte());
    Peer& peer = scene.peers[head & 3];
    switch (static_cast<Action>(head >> 2 & 3)) {
      case Action::Messages:
        if (peer.Connected()) peer.Connection().QueueMessage(bytes);
        break;
      case Action::State:
        if (peer.Connected()) peer.Connection().QueueState(bytes);
        break;
      case Action::Packet: peer.SendRaw(bytes); break;
      case Action::Wait: scene.Step(kFrame * static_cast<double>(bytes.size())); break;
    }
    scene.Step();
  }
  return 0;
}
