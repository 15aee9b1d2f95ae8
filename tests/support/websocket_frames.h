#pragma once

#include <string>
#include <string_view>

// What a browser says to open a WebSocket to the relay, and frames as a client sends them, for tests and fuzzers that
// speak to it byte by byte.
namespace windup::test {

inline constexpr char kRelayUpgrade[] =
    "GET /relay HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

// Masked, unless asked otherwise; the payload is at most 65,535 bytes.
inline std::string ClientFrame(int opcode, std::string_view payload, bool last = true, bool masked = true) {
  constexpr std::string_view kMask = "\x01\x02\x03\x04";
  std::string frame{static_cast<char>((last ? 0x80 : 0) | opcode)};
  const char maskBit = masked ? '\x80' : 0;
  if (payload.size() < 126) {
    frame += static_cast<char>(maskBit | payload.size());
  } else {
    frame +=
        {static_cast<char>(maskBit | 126), static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
  }
  if (masked) frame += kMask;
  for (std::size_t i = 0; i < payload.size(); ++i)
    frame += masked ? static_cast<char>(payload[i] ^ kMask[i % 4]) : payload[i];
  return frame;
}

}  // namespace windup::test
