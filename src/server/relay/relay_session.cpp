/*
 * Batches what goes out to one client and limits what it may send. Events and states share one
 * flush deadline, which is met only if FlushIfDue keeps being called. Going over a limit just
 * notes a reason through End.
 */
#include "server/relay/relay_session.h"

#include <algorithm>

namespace windup::server {
namespace {

using protocol::DisconnectReason;

constexpr std::size_t kMaxIncomingBatch = 32 << 10;
constexpr std::size_t kMaxBacklog = 1 << 20;  // for a client that does not keep up
constexpr double kAllowancePerSecond = 24 << 10;
constexpr double kMaxAllowance = 128 << 10;

}  // namespace

RelaySession::RelaySession(protocol::Transport& transport, protocol::PeerId peer, const Clock& clock)
    : link(transport, peer, kMaxIncomingBatch),
      connectedAt(clock.Seconds()),
      clock(clock),
      allowance(kMaxAllowance),
      chargedAt(connectedAt) {}

void RelaySession::SendEncoded(protocol::ByteSpan event) {
  if (link.Backlog() > kMaxBacklog) return End(DisconnectReason::OverLimit);
  link.QueueMessage(event);
  ScheduleFlush();
}

void RelaySession::SendState(protocol::ByteSpan state) {
  link.QueueState(state);
  ScheduleFlush();
}

void RelaySession::ScheduleFlush() {
  // Later messages leave the deadline as it is, so a steady stream cannot put off the flush.
  if (!flushAt) flushAt = clock.Seconds() + kBatchDelay;
}

std::optional<double> RelaySession::FlushIfDue(double now) {
  if (flushAt && now >= *flushAt) {
    link.Flush(now);
    flushAt.reset();
  }
  return flushAt;
}

void RelaySession::Charge(std::size_t bytes) {
  const double now = clock.Seconds();
  // The refill is capped before the charge is taken, so a long silence earns no more than 128 KiB.
  // From empty, a full refill takes about 5.3 seconds.
  allowance = std::min(kMaxAllowance, allowance + (now - chargedAt) * kAllowancePerSecond) - static_cast<double>(bytes);
  chargedAt = now;
  if (allowance < 0) End(DisconnectReason::OverLimit);
}

}  // namespace windup::server
