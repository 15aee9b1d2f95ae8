/*
 * Simulates a network by putting events with an arrival time into queues that the receiving end
 * empties when it polls. Dialing a listener puts one shared Connection into the maps of both ends,
 * under the same id; Send and Disconnect push to the other end's queue, and Collect takes what is
 * due by the clock. Delay, jitter, loss and cuts come from the client's LineState, which all
 * transports dialed from one Line share. Losses and jitter draw from one generator, so the order
 * of calls also decides the outcome.
 */
#include "protocol/relay/memory_network.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <random>

namespace windup::protocol {
namespace {

class MemoryTransport;

}  // namespace

struct MemoryNetwork::Shared {
  // The top 53 bits, as many as a double holds exactly, scaled to at least 0 and below 1, so a
  // loss of 0 drops nothing and a loss of 1 everything.
  double Draw() { return static_cast<double>(random() >> 11) * 0x1p-53; }

  const Clock& clock;
  std::mt19937_64 random;
  // Not owned: a transport takes itself out when it is destroyed.
  std::map<std::string, MemoryTransport*> listeners;
  PeerId lastId = 0;
};

namespace {

using Kind = TransportEvent::Kind;

constexpr std::uint64_t kHeaderBytes = 38;          // IP 20, UDP 8, ENet 10
constexpr std::uint64_t kKeepAliveBytes = 36 + 40;  // a ping and the answer to the other side's, each second

enum Side { kClient, kServer };

struct LineState {
  LineConditions conditions;
  double cutAt = 0;
  Traffic traffic;
};

struct Connection {
  struct UnderWay {
    double arrival;
    TransportEvent event;
  };

  std::shared_ptr<LineState> line;
  // Moved on by the client's polls; the server reads it to notice silence.
  double nextKeepAlive;
  // Kept in the order of sending, so jitter cannot reorder packets: one due at 1.1 behind one due
  // at 1.3 waits until 1.3.
  std::array<std::deque<UnderWay>, 2> towards;  // by Side
};

class MemoryTransport final : public Transport {
 public:
  MemoryTransport(std::shared_ptr<MemoryNetwork::Shared> network, Side side)
      : network(std::move(network)), side(side) {}

  ~MemoryTransport() override {
    while (!connections.empty()) Disconnect(connections.begin()->first, DisconnectReason::ShuttingDown);
    // Matched by transport, not by address, since a later Listen may have taken over the same
    // address.
    std::erase_if(network->listeners, [this](const auto& entry) { return entry.second == this; });
  }

  void Dial(const std::string& address, std::shared_ptr<LineState> line) {
    const PeerId id = ++network->lastId;
    const auto connection = connections[id] = std::make_shared<Connection>(Connection{line, Now() + 1});
    const auto listener = network->listeners.find(address);
    if (listener == network->listeners.end() || line->conditions.cut) {
      connection->towards[kClient].push_back(
          {Now() + kDialTimeout, {Kind::Disconnected, id, {}, DisconnectReason::Unreachable}});
      return;
    }
    listener->second->connections[id] = connection;
    // Connected is first in both queues, so whatever is sent before it is due waits behind it.
    for (auto& queue : connection->towards) queue.push_back({Now() + RoundTrip(id), {Kind::Connected, id}});
  }

  std::vector<TransportEvent> Poll(double) override {
    std::vector<TransportEvent> events;
    std::erase_if(connections, [&](const auto& entry) { return !Collect(entry.first, *entry.second, events); });
    return events;
  }

  void Send(PeerId id, ByteSpan packet) override {
    const auto found = connections.find(id);
    if (found == connections.end()) return;
    LineState& line = *found->second->line;
    // The line is the client's: its upload counts even packets that are then lost, its download
    // only those that get through.
    if (side == kClient) line.traffic.sent += kHeaderBytes + packet.size();
    if (line.conditions.cut || network->Draw() < line.conditions.loss) return;
    if (side == kServer) line.traffic.received += kHeaderBytes + packet.size();
    Post(*found->second, {Kind::Received, id, Bytes(packet.begin(), packet.end())});
  }

  void Flush() override {}

  void Disconnect(PeerId id, DisconnectReason reason) override {
    const auto closed = connections.extract(id);
    if (!closed) return;
    Connection& connection = *closed.mapped();
    if (!connection.line->conditions.cut) return Post(connection, {Kind::Disconnected, id, {}, reason});
    // No notice passes a cut line, so the other end learns of this when the link times out, even
    // if the line is mended before then.
    connection.towards[1 - side].push_back({connection.line->cutAt + kLinkTimeout, {Kind::Disconnected, id}});
  }

  double RoundTrip(PeerId id) const override {
    const auto found = connections.find(id);
    if (found == connections.end()) return 0;
    const LineConditions& conditions = found->second->line->conditions;
    // Each way adds half the jitter on average, so both together add one: a delay of 0.05 and a
    // jitter of 0.02 give 0.12 seconds.
    return 2 * conditions.delay + conditions.jitter;
  }

 private:
  double Now() const { return network->clock.Seconds(); }

  void Post(Connection& connection, TransportEvent event) {
    const LineConditions& conditions = connection.line->conditions;
    const double arrival = Now() + conditions.delay + conditions.jitter * network->Draw();
    connection.towards[1 - side].push_back({arrival, std::move(event)});
  }

  // False once the connection has ended.
  bool Collect(PeerId id, Connection& connection, std::vector<TransportEvent>& events) {
    LineState& line = *connection.line;
    for (auto& queue = connection.towards[side]; !queue.empty() && queue.front().arrival <= Now(); queue.pop_front()) {
      events.push_back(std::move(queue.front().event));
      if (events.back().kind == Kind::Disconnected) return false;
    }
    // A client that no longer polls answers no pings either.
    const bool isSilent = side == kServer && Now() - connection.nextKeepAlive >= kLinkTimeout;
    if (isSilent || (line.conditions.cut && Now() - line.cutAt >= kLinkTimeout)) {
      events.push_back({Kind::Disconnected, id});
      connection.towards[1 - side].push_back({Now(), events.back()});
      return false;
    }
    if (side == kClient && Now() >= connection.nextKeepAlive) {
      connection.nextKeepAlive = Now() + 1;
      line.traffic.sent += kKeepAliveBytes;
      line.traffic.received += kKeepAliveBytes;
    }
    return true;
  }

  std::shared_ptr<MemoryNetwork::Shared> network;
  Side side;
  std::map<PeerId, std::shared_ptr<Connection>> connections;
};

class Line final : public MemoryLine {
 public:
  explicit Line(std::shared_ptr<MemoryNetwork::Shared> network) : network(std::move(network)) {}

  std::unique_ptr<Transport> Dial(const std::string& address) override {
    auto transport = std::make_unique<MemoryTransport>(network, kClient);
    transport->Dial(address, state);
    return transport;
  }

  Traffic Total() const override { return state->traffic; }

  void SetConditions(const LineConditions& conditions) override {
    // A line already cut keeps its first time, so setting conditions again does not restart the
    // timeout: cut at 10 and again at 12, it still counts from 10.
    if (!state->conditions.cut) state->cutAt = network->clock.Seconds();
    state->conditions = conditions;
  }

 private:
  std::shared_ptr<MemoryNetwork::Shared> network;
  std::shared_ptr<LineState> state = std::make_shared<LineState>();
};

}  // namespace

MemoryNetwork::MemoryNetwork(const Clock& clock, std::uint64_t seed)
    : shared(std::make_shared<Shared>(Shared{clock, std::mt19937_64(seed)})) {}

std::unique_ptr<Transport> MemoryNetwork::Listen(const std::string& address) {
  auto transport = std::make_unique<MemoryTransport>(shared, kServer);
  shared->listeners[address] = transport.get();
  return transport;
}

std::unique_ptr<MemoryLine> MemoryNetwork::AddLine() { return std::make_unique<Line>(shared); }

}  // namespace windup::protocol
