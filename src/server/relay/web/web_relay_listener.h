#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/relay/transport.h"
#include "server/backend/http/tls_identity.h"

namespace windup::server {

struct WebRelaySettings {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;  // TCP; 0 takes any free one
  std::optional<TlsIdentity> tls;
  std::size_t maxConnections = 1024;  // those still shaking hands included
  double handshakeTime = 5;           // seconds for TLS, the upgrade and its answer together; also for the close
  double messageTime = 5;             // seconds for a message to arrive whole once its first byte has
};

struct WebRelayListener {
  std::unique_ptr<protocol::Transport> transport;
  std::uint16_t port;
  // Bytes on the wire so far over WebSocket, with estimates of the TCP, IP, TLS and frame headers.
  std::function<protocol::Traffic()> traffic;
};

// The relay's transport for browsers, over WebSocket (see protocol/relay/web_relay.h), on a thread of its own. A
// connection ends, and nothing else, when its upgrade is malformed, late or for another path, when a frame is
// malformed, textual, longer than a packet or slow to arrive whole, or when it reads too slowly what it is sent.
// Throws std::runtime_error when it cannot listen, or is to speak without TLS beyond loopback.
WebRelayListener ListenForBrowsers(const WebRelaySettings& settings);

}  // namespace windup::server
