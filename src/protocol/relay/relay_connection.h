#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "protocol/clock.h"
#include "protocol/relay/link.h"
#include "protocol/relay/messages.h"
#include "protocol/relay/transport.h"

namespace windup::protocol {

// A client's end of the conversation with a relay. Call Receive() often; what is queued leaves at the next Flush().
class RelayConnection {
 public:
  static constexpr int kSendRate = 10;  // ticks a second at which a client flushes calls and states

  struct Incoming {
    std::vector<Event> events;
    std::vector<ViewState> states;
  };

  RelayConnection(std::unique_ptr<Transport> transport, const Clock& clock)
      : transport(std::move(transport)), clock(clock) {}

  void Queue(const Request& request) { QueueBytes(EncodeRequest(request)); }
  void Queue(const ViewState& state);
  // Bytes that stand for requests, sound or not.
  void QueueBytes(ByteSpan messages);
  void Flush();
  Incoming Receive();

  // Why the connection is over, once it is.
  std::optional<DisconnectReason> Ended() const { return ended; }
  double RoundTrip() const { return transport->RoundTrip(relay); }

 private:
  void Read(ByteSpan packet, Incoming& incoming);

  std::unique_ptr<Transport> transport;
  const Clock& clock;
  PeerId relay = 0;
  std::optional<Link> link;  // once the relay has answered
  Bytes early;               // queued before that
  std::optional<DisconnectReason> ended;
};

}  // namespace windup::protocol
