/*
 * Turns a transport's events into decoded relay messages and carries queued bytes the other way
 * through a Link. The link exists only from the Connected event on; until then requests collect in
 * `early`, and that event hands them over in order and flushes at once. `ended` is the final
 * state: once set, Receive() takes in no more events and Flush() does nothing.
 */
#include "protocol/relay/relay_connection.h"

#include <utility>

#include "protocol/relay/wire_writer.h"

namespace windup::protocol {
namespace {

constexpr std::size_t kMaxBatchFromRelay = 2 << 20;  // joining brings all of a room's buffered events at once

}  // namespace

void RelayConnection::Queue(const ViewState& state) {
  // A state queued before the link exists is dropped, whereas requests wait in `early`.
  if (link) link->QueueState(Encode(state));
}

void RelayConnection::QueueBytes(ByteSpan messages) {
  if (link) return link->QueueMessage(messages);
  WireWriter(early).Append(messages);
}

void RelayConnection::Flush() {
  if (!link || ended) return;
  link->Flush(clock.Seconds());
  transport->Flush();
}

RelayConnection::Incoming RelayConnection::Receive() {
  Incoming incoming;
  if (link && !ended) link->Maintain(clock.Seconds());
  for (const TransportEvent& event : transport->Poll(0)) {
    if (ended) break;
    switch (event.kind) {
      case TransportEvent::Kind::Connected:
        relay = event.peer;
        link.emplace(*transport, relay, kMaxBatchFromRelay);
        QueueBytes(std::exchange(early, {}));
        Flush();
        break;
      case TransportEvent::Kind::Received: Read(event.packet, incoming); break;
      case TransportEvent::Kind::Disconnected: ended = event.reason; break;
    }
  }
  return incoming;
}

void RelayConnection::Read(ByteSpan packet, Incoming& incoming) {
  const auto delivery = link->Receive(packet, clock.Seconds());
  // A packet that the link refuses or that fails to decode ends the whole connection.
  if (delivery && Decode(delivery->messages, incoming.events) && Decode(delivery->states, incoming.states)) return;
  ended = DisconnectReason::BadMessage;
  transport->Disconnect(relay, *ended);
}

}  // namespace windup::protocol
