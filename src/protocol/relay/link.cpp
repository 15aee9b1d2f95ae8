/*
 * Turns queued messages into numbered segments and sends each again until the peer acknowledges
 * it, while states leave without being repeated. Flush cuts the batch into segments; it and
 * Maintain send what is due through SendPacket, which puts acknowledgements into every packet.
 * Receive applies the peer's acknowledgements first, then hands a segment to Accept, which holds
 * it until those before it are in.
 */
#include "protocol/relay/link.h"

#include <algorithm>

#include "protocol/relay/wire_reader.h"
#include "protocol/relay/wire_writer.h"

// A packet: the sequence number expected next, a bit for each later segment that has arrived, the segment's size times
// two plus whether it ends its batch, then (unless the size is 0) its sequence number and bytes, then states.
namespace windup::protocol {
namespace {

constexpr std::size_t kWindow = 64;  // segments under way; one bit each
constexpr std::size_t kMaxHeaderBytes = 16;
constexpr std::size_t kMaxPayload = kMaxPacketBytes - kMaxHeaderBytes;
constexpr double kResendMargin = 0.05;  // seconds
constexpr int kMaxBackOff = 4;

}  // namespace

void Link::QueueMessage(ByteSpan message) { WireWriter(batch).Append(message); }

void Link::QueueState(ByteSpan state) {
  if (states.empty() || states.back().size() + state.size() > kMaxPayload) states.emplace_back();
  WireWriter(states.back()).Append(state);
}

void Link::Flush(double now) {
  for (std::size_t start = 0; start < batch.size(); start += kMaxPayload) {
    const std::size_t end = std::min(batch.size(), start + kMaxPayload);
    outgoing.push_back({Segment{Bytes(batch.begin() + start, batch.begin() + end), end == batch.size()}});
  }
  unacknowledgedBytes += batch.size();
  batch.clear();
  SendDueSegments(now);
  while (!states.empty()) SendPacket(std::nullopt);
}

void Link::Maintain(double now) {
  SendDueSegments(now);
  if (ackDue && now >= *ackDue) SendPacket(std::nullopt);
}

void Link::SendDueSegments(double now) {
  if (outgoing.empty()) return;
  // The peer may hold its acknowledgement back for kAckDelay, so waiting less would repeat
  // segments that did arrive: with a round trip of 0.1 the wait is 0.1 + 0.12 + 0.05 = 0.27
  // seconds.
  const double patience = transport.RoundTrip(peer) + kAckDelay + kResendMargin;
  for (std::size_t i = 0; i < std::min(outgoing.size(), kWindow); ++i) {
    Outgoing& entry = outgoing[i];
    // The second, third and fourth sends each wait one patience, the fifth two, the sixth three
    // and later ones four.
    const int backOff = std::clamp(entry.attempts - 2, 1, kMaxBackOff);
    if (entry.arrived || (entry.sentAt && now - *entry.sentAt < patience * backOff)) continue;
    entry.sentAt = now;
    ++entry.attempts;
    SendPacket(i);
  }
}

void Link::SendPacket(std::optional<std::size_t> outgoingIndex) {
  std::uint64_t arrivedAhead = 0;
  for (const auto& [sequence, segment] : ahead) {
    // The cast keeps the distance right when the numbers wrap: 2 with 65534 expected next gives
    // bit 4.
    arrivedAhead |= std::uint64_t{1} << static_cast<std::uint16_t>(sequence - nextIncoming);
  }
  Bytes packet;
  packet.reserve(kMaxPacketBytes);
  WireWriter writer(packet);
  writer(nextIncoming, arrivedAhead);
  if (outgoingIndex) {
    const Segment& segment = outgoing[*outgoingIndex].segment;
    writer(std::uint64_t{segment.bytes.size() * 2 + segment.endsBatch},
           static_cast<std::uint16_t>(firstOutgoing + *outgoingIndex));
    writer.Append(segment.bytes);
  } else {
    writer(std::uint64_t{0});
  }
  if (!states.empty() && packet.size() + states.front().size() <= kMaxPacketBytes) {
    writer.Append(states.front());
    states.pop_front();
  }
  ackDue.reset();
  transport.Send(peer, packet);
}

std::optional<Link::Delivery> Link::Receive(ByteSpan packet, double now) {
  WireReader reader(packet);
  reader.Require(packet.size() <= kMaxPacketBytes);
  const auto expected = reader.Read<std::uint16_t>();
  const auto arrivedAhead = reader.Read<std::uint64_t>();
  const auto sizeAndEnd = reader.Read<std::uint64_t>();
  const auto sequence = sizeAndEnd > 1 ? reader.Read<std::uint16_t>() : std::uint16_t{0};
  const ByteSpan bytes = reader.Take(sizeAndEnd / 2);
  if (!reader.Ok()) return std::nullopt;

  Acknowledge(expected, arrivedAhead);
  Delivery delivery{.states = reader.TakeRest()};
  if (bytes.empty()) return delivery;
  // Set for a repeated segment too, since the acknowledgement for it may have been lost; a
  // deadline already running is not moved.
  if (!ackDue) ackDue = now + kAckDelay;
  Segment segment{Bytes(bytes.begin(), bytes.end()), sizeAndEnd % 2 == 1};
  if (!Accept(sequence, std::move(segment), delivery.messages)) return std::nullopt;
  return delivery;
}

void Link::Acknowledge(std::uint16_t expected, std::uint64_t arrivedAhead) {
  // An acknowledgement overtaken by a newer one wraps to a large distance and is ignored: 8 after
  // 10 gives 65534.
  if (static_cast<std::uint16_t>(expected - firstOutgoing) > std::min(outgoing.size(), kWindow)) return;
  for (; firstOutgoing != expected; ++firstOutgoing) {
    unacknowledgedBytes -= outgoing.front().segment.bytes.size();
    outgoing.pop_front();
  }
  // After the loop above, bit i belongs to outgoing[i]. An arrived segment stays queued until
  // those before it are acknowledged, because its index gives its sequence number.
  for (std::size_t i = 1; i < std::min(outgoing.size(), kWindow); ++i) outgoing[i].arrived |= arrivedAhead >> i & 1;
}

bool Link::Accept(std::uint16_t sequence, Segment segment, Bytes& messages) {
  // A segment already taken in wraps to a large distance as well: 9 with 10 expected gives 65535.
  // That is no error.
  const bool repeated = static_cast<std::uint16_t>(sequence - nextIncoming) >= kWindow;
  if (repeated) return true;
  ahead.emplace(sequence, std::move(segment));
  while (const auto next = ahead.extract(nextIncoming)) {
    ++nextIncoming;
    WireWriter(incomingBatch).Append(next.mapped().bytes);
    if (incomingBatch.size() > maxIncomingBatch) return false;
    if (!next.mapped().endsBatch) continue;
    WireWriter(messages).Append(incomingBatch);
    incomingBatch.clear();
  }
  return true;
}

}  // namespace windup::protocol
