#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/relay/records.h"

// The relay for browsers, which cannot send UDP: WebSocket over TCP, on the port number of the relay's UDP port. Each
// binary message carries one transport packet, the bytes that a packet carries over UDP; a text message ends the
// connection. An empty binary message is an echo: the relay answers it with another at once, by which a browser, which
// hears nothing of the socket's own pings, measures the round trip.
namespace windup::protocol {

constexpr std::string_view kWebRelayPath = "/relay";

// The code of the close frame with which the relay ends a connection is this plus the DisconnectReason.
constexpr std::uint16_t kFirstReasonCloseCode = 4000;

constexpr std::uint16_t CloseCodeOf(DisconnectReason reason) {
  return kFirstReasonCloseCode + static_cast<std::uint16_t>(reason);
}

constexpr DisconnectReason ReasonOfCloseCode(int code) {
  const int reason = code - kFirstReasonCloseCode;
  const bool known = reason >= 0 && reason < static_cast<int>(DisconnectReason::Count);
  return known ? static_cast<DisconnectReason>(reason) : DisconnectReason::Lost;
}

// `address` is the relay's "host:port"; TLS is `secure`.
inline std::string WebRelayUrl(std::string_view address, bool secure) {
  return std::string(secure ? "wss://" : "ws://").append(address).append(kWebRelayPath);
}

}  // namespace windup::protocol
