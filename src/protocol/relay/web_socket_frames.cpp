/*
 * Maps disconnect reasons to WebSocket close codes and back, and estimates what a message costs on
 * the wire.
 */
#include "protocol/relay/web_socket_frames.h"

namespace windup::protocol {
namespace {

constexpr std::uint64_t kIpAndTcpHeaderBytes = 20 + 32;  // TCP with its timestamps, as Linux sends it
constexpr std::uint64_t kShortFrameHeaderBytes = 2;
constexpr std::uint64_t kMediumFrameHeaderBytes = 4;
constexpr std::uint64_t kLongFrameHeaderBytes = 10;
constexpr std::uint64_t kMaskBytes = 4;
constexpr std::size_t kLongestShortPayload = 125;
constexpr std::size_t kLongestMediumPayload = 0xffff;

}  // namespace

std::uint16_t CloseCodeOf(DisconnectReason reason) {
  return static_cast<std::uint16_t>(kFirstReasonCloseCode + static_cast<std::uint16_t>(reason));
}

DisconnectReason ReasonOfCloseCode(std::uint16_t code) {
  // The subtraction is done in int, so a code below 4000 turns negative instead of wrapping: 1006
  // gives -2994 and reads as Lost.
  const int reason = code - kFirstReasonCloseCode;
  if (reason < 0 || reason >= static_cast<int>(DisconnectReason::Count)) return DisconnectReason::Lost;
  return static_cast<DisconnectReason>(reason);
}

// The length field grows with the payload. 125 masked bytes count as 52 + 2 + 4 + 125 = 183, and
// 126 unmasked ones as 52 + 4 + 126 = 182.
std::uint64_t WebSocketWireBytes(std::size_t payload, bool masked) {
  const std::uint64_t frameHeader = payload <= kLongestShortPayload    ? kShortFrameHeaderBytes
                                    : payload <= kLongestMediumPayload ? kMediumFrameHeaderBytes
                                                                       : kLongFrameHeaderBytes;
  return kIpAndTcpHeaderBytes + frameHeader + (masked ? kMaskBytes : 0) + payload;
}

}  // namespace windup::protocol
