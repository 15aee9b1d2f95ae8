#pragma once

#include <memory>
#include <string>

#include "protocol/relay/transport.h"

namespace windup {

// The browser's way to the relay, which cannot send UDP: a WebSocket to ws://host:port/relay, or wss:// when the page
// came over TLS.
class WebSocketDialer final : public protocol::Dialer {
 public:
  explicit WebSocketDialer(bool secure) : secure(secure) {}

  std::unique_ptr<protocol::Transport> Dial(const std::string& address) override;
  protocol::Traffic Total() const override { return *traffic; }

 private:
  bool secure;
  std::shared_ptr<protocol::Traffic> traffic = std::make_shared<protocol::Traffic>();
};

}  // namespace windup
