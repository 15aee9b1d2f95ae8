#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/relay/records.h"
#include "protocol/relay/wire.h"

namespace windup::protocol {

using PeerId = std::uint64_t;  // never used twice by one transport

constexpr std::size_t kMaxPacketBytes = 1200;
constexpr double kLinkTimeout = 10;  // seconds of silence after which a peer is lost
constexpr double kDialTimeout = 5;   // seconds

struct TransportEvent {
  enum class Kind { Connected, Received, Disconnected };

  Kind kind;
  PeerId peer;
  Bytes packet;
  DisconnectReason reason = DisconnectReason::Lost;
};

// Bytes on the wire, IP, UDP and transport headers included.
struct Traffic {
  std::uint64_t sent = 0;
  std::uint64_t received = 0;
};

// One end of any number of connections. Packets may be lost, but never come twice or out of order; a Link adds
// reliability. Destroying a transport disconnects its peers.
class Transport {
 public:
  virtual ~Transport() = default;

  // What has happened since the last call. When nothing has, a real transport waits up to `patience` seconds.
  virtual std::vector<TransportEvent> Poll(double patience) = 0;
  virtual void Send(PeerId peer, ByteSpan packet) = 0;
  // Puts the sent packets on the wire.
  virtual void Flush() = 0;
  // Tells the peer why; no further event comes for it.
  virtual void Disconnect(PeerId peer, DisconnectReason reason) = 0;
  // Seconds.
  virtual double RoundTrip(PeerId peer) const = 0;
  // A descriptor that is readable whenever Poll may have news, so that one thread can wait on several transports; -1
  // if there is none.
  virtual int WaitDescriptor() const { return -1; }
};

// A client's way onto the network.
class Dialer {
 public:
  virtual ~Dialer() = default;

  // A transport whose first event says whether `address` ("host:port") answered.
  virtual std::unique_ptr<Transport> Dial(const std::string& address) = 0;
  // Of all transports dialled so far.
  virtual Traffic Total() const = 0;
};

}  // namespace windup::protocol
