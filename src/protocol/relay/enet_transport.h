#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/relay/transport.h"

// The transport over real UDP sockets.
namespace windup::protocol {

struct EnetListener {
  std::unique_ptr<Transport> transport;
  std::uint16_t port;
};

// Port 0 takes any free one. Throws std::runtime_error when the address cannot be bound.
EnetListener ListenOnUdp(const std::string& host, std::uint16_t port, int maxPeers = 1024);

class EnetDialer final : public Dialer {
 public:
  std::unique_ptr<Transport> Dial(const std::string& address) override;
  Traffic Total() const override { return *traffic; }

 private:
  std::shared_ptr<Traffic> traffic = std::make_shared<Traffic>();
};

}  // namespace windup::protocol
