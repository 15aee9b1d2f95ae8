/*
 * Checks the relay's wire format: how integers are packed, how text is cleaned and which requests
 * the decoder turns down. Values are encoded with the real writer and read back, so both
 * directions are held to the same format. Faulty requests are built by the same encoder, which
 * does not check them; the checks happen in Decode.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "protocol/relay/messages.h"
#include "protocol/relay/wire_reader.h"
#include "protocol/relay/wire_writer.h"

namespace windup::protocol {
namespace {

TEST(Wire, WholeNumbersSurviveAndSmallOnesAreShort) {
  for (const int value :
       {0, -1, 63, -64, 64, 1 << 20, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    const Bytes bytes = Encode(value);
    EXPECT_EQ(WireReader(bytes).Read<int>(), value);
    // Comparing two truth values tests both directions: -64 to 63 must take one byte, and anything
    // else must take more.
    EXPECT_EQ(bytes.size() == 1, value >= -64 && value < 64) << value;
  }
}

TEST(Wire, PlainTextLosesControlsAndBrokenBytesAndIsCutBetweenCharacters) {
  // Bad bytes are dropped without a substitute, and so is the unfinished character at the end.
  EXPECT_EQ(ToPlainText("a\n\x1b\xc0\x80\xed\xa0\x80\xff"
                        "é\xe2\x82",
                        20),
            "aé");
  // The limit counts bytes. The euro sign takes three, so with "a" it would need 4 and is left out
  // whole; in the next case 1 + 3 + 4 bytes fill the limit of 8 exactly.
  EXPECT_EQ(ToPlainText("a€b", 3), "a");
  EXPECT_EQ(ToPlainText("a€😀", 8), "a€😀");
}

TEST(Wire, UnsoundRequestsAreRefused) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  const Bytes sound = EncodeRequest(request::Create{{.view = 17, .position = {1, 2, 3}}});
  const std::pair<const char*, Bytes> cases[] = {
      {"unknown kind", {200}},
      {"cut short", Bytes(sound.begin(), sound.end() - 1)},
      {"position not finite", EncodeRequest(request::Create{{.position = {0, kNan, 0}}})},
      {"position out of the world", EncodeRequest(request::Create{{.position = {1e20f, 0, 0}}})},
      {"no rotation", EncodeRequest(request::Create{{.rotation = {0, 0, 0, 0}}})},
      {"long name", EncodeRequest(request::JoinRoom{std::string(kMaxNameBytes + 1, 'x')})},
      {"name with a line break", EncodeRequest(request::JoinRoom{"a\nb"})},
      {"unknown target", EncodeRequest(request::Call{CallTarget::Count})},
      {"long arguments", EncodeRequest(request::Call{.body = {.arguments = Bytes(kMaxArgumentBytes + 1)}})},
  };
  for (const auto& [fault, bytes] : cases) {
    // Each faulty request follows a sound one. Decode must report failure yet leave the request it
    // had already read in the list.
    Bytes batch = sound;
    WireWriter(batch).Append(bytes);
    std::vector<Request> requests;
    EXPECT_FALSE(Decode(batch, requests)) << fault;
    // An assertion that ends the test, since the next line reads the first element.
    ASSERT_EQ(requests.size(), 1u) << fault;
    EXPECT_EQ(std::get<request::Create>(requests[0]).object.position, glm::vec3(1, 2, 3));
  }
}

}  // namespace
}  // namespace windup::protocol
