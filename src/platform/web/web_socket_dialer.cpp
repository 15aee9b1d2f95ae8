#include "platform/web/web_socket_dialer.h"

#include "platform/web/web_socket_transport.h"
#include "protocol/backend/server_address.h"
#include "protocol/relay/web_relay.h"

namespace windup {

std::unique_ptr<protocol::Transport> WebSocketDialer::Dial(const std::string& address) {
  const std::optional<protocol::HostAndPort> relay = protocol::HostAndPort::Parse(address);
  // Only a host and a port that were understood go into the address.
  const std::optional<std::string> url = relay ? std::optional(protocol::WebRelayUrl(address, secure)) : std::nullopt;
  return std::make_unique<WebSocketTransport>(url, secure, traffic);
}

}  // namespace windup
