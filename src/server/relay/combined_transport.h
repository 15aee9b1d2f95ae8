#pragma once

#include <memory>
#include <vector>

#include "protocol/relay/transport.h"

namespace windup::server {

// Several transports as one, so that a relay serves the peers of all of them alike: UDP's and the browsers'. A peer's
// id tells which transport it came by. Poll waits on all of the parts' descriptors at once; a part without one is
// polled without waiting.
class CombinedTransport final : public protocol::Transport {
 public:
  explicit CombinedTransport(std::vector<std::unique_ptr<protocol::Transport>> parts);

  std::vector<protocol::TransportEvent> Poll(double patience) override;
  void Send(protocol::PeerId peer, protocol::ByteSpan packet) override;
  void Flush() override;
  void Disconnect(protocol::PeerId peer, protocol::DisconnectReason reason) override;
  double RoundTrip(protocol::PeerId peer) const override;

 private:
  std::vector<protocol::TransportEvent> PollParts();
  void Wait(double patience) const;
  protocol::Transport& PartOf(protocol::PeerId peer) const { return *parts[peer % parts.size()]; }
  protocol::PeerId InnerId(protocol::PeerId peer) const { return peer / parts.size(); }

  std::vector<std::unique_ptr<protocol::Transport>> parts;
};

}  // namespace windup::server
