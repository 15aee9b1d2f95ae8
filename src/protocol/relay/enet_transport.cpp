/*
 * Carries packets over UDP with ENet, for both listening and dialling. A dialled address is looked
 * up on a separate thread, and Poll starts the connection once the answer is there. Poll also
 * drives ENet, turns its events into TransportEvents and adds up the traffic. Peers are known
 * outside by ids that Admit hands out; an id of 0 means no admitted peer.
 */
#include "protocol/relay/enet_transport.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <charconv>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace windup::protocol {
namespace {

constexpr std::size_t kChannels = 1;
// 20 bytes of IPv4 header and 8 of UDP, which ENet's own byte counts leave out.
constexpr std::uint64_t kIpAndUdpHeaderBytes = 28;
constexpr enet_uint32 kPingIntervalMs = 1000;
constexpr int kListenerBufferBytes = 4 << 20;
constexpr std::size_t kMaxWaitingBytes = 256 << 10;  // per peer

// Fractions are cut off, so 0.0005 seconds becomes 0 and does not wait.
enet_uint32 Milliseconds(double seconds) { return static_cast<enet_uint32>(seconds * 1000); }

ENetHost* CreateHost(const ENetAddress* address, int maxPeers) {
  // Runs once per process; if it fails, every later call returns null.
  static const bool initialised = enet_initialize() == 0;
  ENetHost* host = initialised ? enet_host_create(address, maxPeers, kChannels, 0, 0) : nullptr;
  if (!host) return nullptr;
  host->maximumPacketSize = kMaxPacketBytes;
  host->maximumWaitingData = kMaxWaitingBytes;
  return host;
}

std::optional<ENetAddress> Resolve(const std::string& address) {
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  ENetAddress resolved{};
  const char* end = address.data() + address.size();
  // The port is a 16-bit field, so "65536" is reported as out of range.
  const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, resolved.port);
  if (error != std::errc() || stop != end) return std::nullopt;
  if (enet_address_set_host(&resolved, address.substr(0, colon).c_str()) != 0) return std::nullopt;
  return resolved;
}

class EnetTransport final : public Transport {
 public:
  EnetTransport(ENetHost* host, std::shared_ptr<Traffic> traffic) : host(host), traffic(std::move(traffic)) {}

  ~EnetTransport() override {
    if (!host) return;
    for (const auto& [id, peer] : peers) {
      // Sends the notice without waiting for an answer, since the host is destroyed right after.
      enet_peer_disconnect_now(peer, static_cast<enet_uint32>(DisconnectReason::ShuttingDown));
    }
    enet_host_destroy(host);
  }

  // A name server may take seconds to answer, so a thread of its own asks it.
  void Dial(const std::string& address) {
    // The address is copied because the thread can outlive this call and even the transport. A
    // packaged task's future does not block when destroyed, so closing never waits for a name
    // server.
    std::packaged_task lookUp([address] { return Resolve(address); });
    resolving = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
  }

  std::vector<TransportEvent> Poll(double patience) override {
    std::vector<TransportEvent> events;
    // Taking the result makes the future invalid, so this block runs once per lookup. The wait of
    // zero only asks whether the answer is there.
    if (resolving.valid() && resolving.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      if (!Connect(resolving.get())) {
        events.push_back({TransportEvent::Kind::Disconnected, 0, {}, DisconnectReason::Unreachable});
      }
    }
    if (!host) return events;
    ENetEvent event;
    // Only the first call may wait, up to the patience given; the others drain what has already
    // arrived.
    for (int found = enet_host_service(host, &event, Milliseconds(patience)); found > 0;
         found = enet_host_check_events(host, &event)) {
      Translate(event, events);
    }
    CountTraffic();
    return events;
  }

  void Send(PeerId id, ByteSpan bytes) override {
    ENetPeer* peer = Find(id);
    // Without flags the packet is unreliable but sequenced. Bytes for an unknown id are dropped
    // silently.
    ENetPacket* packet = peer ? enet_packet_create(bytes.data(), bytes.size(), 0) : nullptr;
    // ENet takes over the packet only when the send succeeds.
    if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
  }

  void Flush() override {
    if (host) enet_host_flush(host);
  }

  void Disconnect(PeerId id, DisconnectReason reason) override {
    if (ENetPeer* peer = Find(id)) {
      // Forgetting the peer first gives its later events an id of 0, so a link closed from this
      // side yields no Disconnected event.
      Forget(peer);
      enet_peer_disconnect(peer, static_cast<enet_uint32>(reason));
    }
  }

  double RoundTrip(PeerId id) const override {
    const ENetPeer* peer = Find(id);
    return peer ? peer->roundTripTime / 1000.0 : 0;
  }

  int WaitDescriptor() const override { return host ? host->socket : -1; }

 private:
  // The data pointer holds the number itself and points at nothing; null reads as 0.
  static PeerId IdOf(const ENetPeer* peer) { return reinterpret_cast<std::uintptr_t>(peer->data); }

  ENetPeer* Find(PeerId id) const {
    const auto found = peers.find(id);
    return found == peers.end() ? nullptr : found->second;
  }

  void Forget(ENetPeer* peer) {
    // Must come before the pointer is cleared, because the id is read from it.
    peers.erase(IdOf(peer));
    peer->data = nullptr;
  }

  bool Connect(const std::optional<ENetAddress>& address) {
    dialled = host && address ? enet_host_connect(host, &*address, kChannels, 0) : nullptr;
    // A limit of 0 keeps ENet's default, and equal bounds make the timeout a fixed time.
    if (dialled) enet_peer_timeout(dialled, 0, Milliseconds(kDialTimeout), Milliseconds(kDialTimeout));
    return dialled;
  }

  void Admit(ENetPeer* peer) {
    // From here on, a disconnect of this peer counts as a lost link and not as a failed dial.
    dialled = nullptr;
    // Ids count up from 1 and are not reused, whereas ENet reuses its peer slots.
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(++lastId));
    peers[lastId] = peer;
    enet_peer_timeout(peer, 0, Milliseconds(kLinkTimeout), Milliseconds(kLinkTimeout));
    // Pings are reliable, so they reveal a dead link even though the packets sent here need no
    // acknowledgement.
    enet_peer_ping_interval(peer, kPingIntervalMs);
    // By default a rising ping makes ENet drop unreliable packets, and all of ours are.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
  }

  void Translate(const ENetEvent& event, std::vector<TransportEvent>& events) {
    using Kind = TransportEvent::Kind;
    const PeerId id = IdOf(event.peer);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      Admit(event.peer);
      // Uses lastId because the id above was read before Admit assigned one.
      events.push_back({Kind::Connected, lastId});
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      const enet_uint8* data = event.packet->data;
      // Packets from a forgotten peer are not reported, but must still be destroyed.
      if (id) events.push_back({Kind::Received, id, Bytes(data, data + event.packet->dataLength)});
      enet_packet_destroy(event.packet);
    } else if (event.peer == dialled) {
      events.push_back({Kind::Disconnected, 0, {}, DisconnectReason::Unreachable});
    } else if (id) {
      // The number comes from the other side, so one outside the enum is reported as Lost.
      const bool known = event.data < static_cast<enet_uint32>(DisconnectReason::Count);
      events.push_back({Kind::Disconnected, id, {}, known ? DisconnectReason(event.data) : DisconnectReason::Lost});
      Forget(event.peer);
    }
  }

  void CountTraffic() {
    // Resetting ENet's counters makes each poll add only what is new, and keeps the 32-bit values
    // from wrapping. Ten packets with 1000 bytes add 1280.
    traffic->sent +=
        std::exchange(host->totalSentData, 0) + std::exchange(host->totalSentPackets, 0) * kIpAndUdpHeaderBytes;
    traffic->received +=
        std::exchange(host->totalReceivedData, 0) + std::exchange(host->totalReceivedPackets, 0) * kIpAndUdpHeaderBytes;
  }

  ENetHost* host;  // null when no socket could be opened
  std::shared_ptr<Traffic> traffic;
  std::future<std::optional<ENetAddress>> resolving;
  ENetPeer* dialled = nullptr;  // until it answers
  std::map<PeerId, ENetPeer*> peers;
  PeerId lastId = 0;
};

}  // namespace

EnetListener ListenOnUdp(const std::string& hostName, std::uint16_t port, int maxPeers) {
  const auto address = Resolve(fmt::format("{}:{}", hostName, port));
  ENetHost* host = address ? CreateHost(&*address, maxPeers) : nullptr;
  if (!host) throw std::runtime_error(fmt::format("Cannot listen on UDP {}:{}", hostName, port));
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
  enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kListenerBufferBytes);
  // Returns the port actually bound, which matters when port 0 lets the system choose.
  return {std::make_unique<EnetTransport>(host, std::make_shared<Traffic>()), host->address.port};
}

std::unique_ptr<Transport> EnetDialer::Dial(const std::string& address) {
  // If no host could be created, the transport still exists and its Poll reports Unreachable once
  // the lookup ends.
  auto transport = std::make_unique<EnetTransport>(CreateHost(nullptr, 1), traffic);
  transport->Dial(address);
  return transport;
}

}  // namespace windup::protocol
