#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "protocol/relay/transport.h"
#include "protocol/relay/wire.h"

namespace windup::protocol {

// Carries reliable messages and unreliable states to one peer, in the same packets. What is queued between two flushes
// forms a batch, which the peer gets whole, once and in order.
//
// Acknowledgements ride on the packets that leave anyway. The transport's own reliable mode answers every packet with
// another, which in a full room costs a client more upload than the game does.
class Link {
 public:
  static constexpr double kAckDelay = 0.12;  // seconds that an acknowledgement waits for a ride; just over a send tick

  struct Delivery {
    Bytes messages;
    ByteSpan states;  // part of the packet
  };

  Link(Transport& transport, PeerId peer, std::size_t maxIncomingBatch)
      : transport(transport), peer(peer), maxIncomingBatch(maxIncomingBatch) {}

  void QueueMessage(ByteSpan message);
  void QueueState(ByteSpan state);
  bool HasQueued() const { return !batch.empty() || !states.empty(); }
  // Bytes of messages that the peer has not acknowledged.
  std::size_t Backlog() const { return batch.size() + unacknowledgedBytes; }

  // Sends what is queued.
  void Flush(double now);
  // Sends again what seems lost, and acknowledgements that found no ride. Call it often.
  void Maintain(double now);

  // Gives nothing when the packet is malformed or its batch too large.
  std::optional<Delivery> Receive(ByteSpan packet, double now);

 private:
  struct Segment {
    Bytes bytes;
    bool endsBatch = false;
  };

  struct Outgoing {
    Segment segment;
    std::optional<double> sentAt;
    int attempts = 0;
    bool arrived = false;
  };

  void SendDueSegments(double now);
  void SendPacket(std::optional<std::size_t> outgoingIndex);
  void Acknowledge(std::uint16_t expected, std::uint64_t arrivedAhead);
  bool Accept(std::uint16_t sequence, Segment segment, Bytes& messages);

  Transport& transport;
  PeerId peer;
  std::size_t maxIncomingBatch;

  Bytes batch;
  std::deque<Bytes> states;  // each fills at most one packet
  std::deque<Outgoing> outgoing;
  std::uint16_t firstOutgoing = 0;  // sequence number of outgoing.front()
  std::size_t unacknowledgedBytes = 0;

  std::uint16_t nextIncoming = 0;
  std::map<std::uint16_t, Segment> ahead;  // arrived before their turn
  Bytes incomingBatch;
  std::optional<double> ackDue;
};

}  // namespace windup::protocol
