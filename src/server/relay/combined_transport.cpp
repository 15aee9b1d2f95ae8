/*
 * Polls its parts in turn and renumbers their peers, so that the id alone leads each later call
 * back to the right part.
 */
#include "server/relay/combined_transport.h"

#include <poll.h>

#include <cmath>

namespace windup::server {

using namespace protocol;

CombinedTransport::CombinedTransport(std::vector<std::unique_ptr<Transport>> parts) : parts(std::move(parts)) {}

std::vector<TransportEvent> CombinedTransport::Poll(double patience) {
  std::vector<TransportEvent> events = PollParts();
  if (!events.empty() || patience <= 0) return events;
  Wait(patience);
  return PollParts();
}

std::vector<TransportEvent> CombinedTransport::PollParts() {
  std::vector<TransportEvent> events;
  for (std::size_t index = 0; index < parts.size(); ++index) {
    for (TransportEvent& event : parts[index]->Poll(0)) {
      // Of two parts, peer 5 of part 1 becomes 5 * 2 + 1 = 11; PartOf gets back 11 % 2 = 1 and
      // InnerId 11 / 2 = 5. The number of parts must therefore stay fixed.
      event.peer = event.peer * parts.size() + index;
      events.push_back(std::move(event));
    }
  }
  return events;
}

void CombinedTransport::Wait(double patience) const {
  std::vector<pollfd> descriptors;
  for (const auto& part : parts) {
    if (part->WaitDescriptor() >= 0) descriptors.push_back({part->WaitDescriptor(), POLLIN});
  }
  // Rounded up, since 0.4 ms cut down to 0 would make poll return at once and the caller spin.
  if (!descriptors.empty())
    ::poll(descriptors.data(), descriptors.size(), static_cast<int>(std::ceil(patience * 1000)));
}

void CombinedTransport::Send(PeerId peer, ByteSpan packet) { PartOf(peer).Send(InnerId(peer), packet); }

void CombinedTransport::Flush() {
  for (const auto& part : parts) part->Flush();
}

void CombinedTransport::Disconnect(PeerId peer, DisconnectReason reason) {
  PartOf(peer).Disconnect(InnerId(peer), reason);
}

double CombinedTransport::RoundTrip(PeerId peer) const { return PartOf(peer).RoundTrip(InnerId(peer)); }

}  // namespace windup::server
