/*
 * Checks two plain calculations for WebSocket connections: the mapping between disconnect reasons
 * and close codes, and the number of bytes a frame takes on the wire. Both tests walk through
 * tables that sit on the edges, where a code stops being known or a header grows.
 */
#include "protocol/relay/web_socket_frames.h"

#include <gtest/gtest.h>

#include <set>

namespace windup::protocol {
namespace {

TEST(WebSocketFramesTest, EveryReasonSurvivesTheClosingHandshakeAndOtherCodesMeanLost) {
  std::set<std::uint16_t> codes;
  for (int i = 0; i < static_cast<int>(DisconnectReason::Count); ++i) {
    const auto reason = static_cast<DisconnectReason>(i);
    const std::uint16_t code = CloseCodeOf(reason);
    EXPECT_GE(code, 4000) << "codes below are the protocol's own";
    EXPECT_EQ(ReasonOfCloseCode(code), reason);
    codes.insert(code);
  }
  // Two reasons sharing a code would leave the set smaller than the number of reasons.
  EXPECT_EQ(codes.size(), static_cast<std::size_t>(DisconnectReason::Count));

  // Count is not a reason itself, so its code is the first one past the known range and must read
  // as Lost.
  const std::uint16_t pastTheLast = CloseCodeOf(DisconnectReason::Count);
  // The cast gives all the values in the list one type, which the loop needs to deduce it.
  for (const std::uint16_t foreign : {1000, 1001, 1006, 3999, static_cast<int>(pastTheLast), 4999, 65535}) {
    EXPECT_EQ(ReasonOfCloseCode(foreign), DisconnectReason::Lost) << foreign;
  }
}

TEST(WebSocketFramesTest, AFramesHeaderGrowsWithItsLengthAndAClientsMask) {
  // Added once per frame whatever the payload, even for 65536 bytes.
  constexpr std::uint64_t kSegment = 52;
  const struct {
    std::size_t payload;
    bool masked;
    std::uint64_t wire;
  } cases[] = {
      {0, false, kSegment + 2},
      {125, false, kSegment + 2 + 125},
      {126, false, kSegment + 4 + 126},
      {1200, true, kSegment + 8 + 1200},
      {65535, false, kSegment + 4 + 65535},
      {65536, false, kSegment + 10 + 65536},
      {65536, true, kSegment + 14 + 65536},
  };
  // The header has 2 bytes, plus 2 from a payload of 126 or 8 from 65536, plus 4 for a mask. So
  // 1200 masked bytes need 2 + 2 + 4 = 8, and 65536 masked bytes need 2 + 8 + 4 = 14.
  for (const auto& [payload, masked, wire] : cases) {
    EXPECT_EQ(WebSocketWireBytes(payload, masked), wire) << payload << (masked ? " masked" : "");
  }
}

}  // namespace
}  // namespace windup::protocol
