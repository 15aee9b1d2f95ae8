#pragma once

#include <memory>
#include <string>

#include "protocol/relay/transport.h"

namespace windup::load {

// Dials a relay's WebSocket as a browser does. Its transports do their work on the thread that polls them.
class WebRelayDialer final : public protocol::Dialer {
 public:
  // Under TLS it trusts any certificate.
  explicit WebRelayDialer(bool secure = false) : secure(secure) {}

  std::unique_ptr<protocol::Transport> Dial(const std::string& address) override;
  protocol::Traffic Total() const override { return *traffic; }

 private:
  bool secure;
  std::shared_ptr<protocol::Traffic> traffic = std::make_shared<protocol::Traffic>();
};

}  // namespace windup::load
