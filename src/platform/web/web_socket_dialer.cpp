#include "platform/web/web_socket_dialer.h"

#include <fmt/format.h>

#include "platform/web/web_socket_transport.h"
#include "protocol/backend/server_address.h"
#include "protocol/relay/web_socket_frames.h"

namespace windup {

std::unique_ptr<protocol::Transport> WebSocketDialer::Dial(const std::string& address) {
  const std::optional<protocol::HostAndPort> relay = protocol::HostAndPort::Parse(address);
  if (!relay) return std::make_unique<WebSocketTransport>(std::nullopt, traffic);
  const char* scheme = secure ? "wss" : "ws";
  return std::make_unique<WebSocketTransport>(
      fmt::format("{}://{}:{}{}", scheme, relay->host, relay->port, protocol::kWebSocketRelayPath), traffic);
}

}  // namespace windup
