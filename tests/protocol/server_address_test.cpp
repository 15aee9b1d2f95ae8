/*
 * Checks how server addresses are parsed, printed and refused. Accepted text must come back
 * unchanged from ToString, apart from the port being filled in, and damaged text must throw.
 */
#include "protocol/backend/server_address.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace windup::protocol {
namespace {

// The key part of an address has to be 64 hexadecimal digits, which 64 times "a" satisfies.
const std::string kKey(64, 'a');

TEST(ServerAddressTest, ReadsWhatAServerPrints) {
  for (const std::string& text : {std::string("http://127.0.0.1:7350"), std::string("http://localhost:1"),
                                  "https://192.0.2.7:7350/key/" + kKey}) {
    EXPECT_EQ(ServerAddress::Parse(text).ToString(), text);
  }
  // Without a port, https gets 443, and the closing slash is dropped.
  EXPECT_EQ(ServerAddress::Parse("https://play.example/").ToString(), "https://play.example:443");
}

TEST(ServerAddressTest, RefusesWhatIsDamagedOrWouldSendAPasswordInTheClear) {
  // Ports run from 1 to 65535, and a key of 62 digits or of letters beyond f is damaged. Plain
  // http is limited to the local machine and takes no key. The host must equal the local name, not
  // merely begin with it, and whatever stands before an @ is not the host.
  const std::string cases[] = {"",
                               "play.example:7350",
                               "https://",
                               "https://host:0",
                               "https://host:65536",
                               "https://host:1/key/" + kKey.substr(2),
                               "https://host:1/key/" + std::string(64, 'z'),
                               "http://127.0.0.1:1/key/" + kKey,
                               "http://192.0.2.7:7350",
                               "http://127.0.0.1.evil.example:7350",
                               "http://127.0.0.1:1@evil.example"};
  for (const std::string& text : cases) EXPECT_THROW(ServerAddress::Parse(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace windup::protocol
