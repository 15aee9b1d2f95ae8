#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/relay/records.h"

// How the relay's packets travel over WebSocket, for browsers, which cannot send UDP: each binary message carries one
// transport packet, and a closing handshake carries the reason for the disconnection.
namespace windup::protocol {

inline constexpr char kWebSocketRelayPath[] = "/relay";

// Close codes from 4000 on are the application's own.
constexpr std::uint16_t kFirstReasonCloseCode = 4000;

std::uint16_t CloseCodeOf(DisconnectReason reason);
// Lost for a code that names no reason, such as the browser's own 1006 for a connection that broke.
DisconnectReason ReasonOfCloseCode(std::uint16_t code);

// An estimate of the bytes on the wire for one message of `payload` bytes: the WebSocket frame, which a client masks,
// and the TCP and IPv4 headers of the segment that carries it.
std::uint64_t WebSocketWireBytes(std::size_t payload, bool masked);

}  // namespace windup::protocol
