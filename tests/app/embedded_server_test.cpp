/*
 * Runs an embedded server twice on the same folder and checks that an account registered in the
 * first run can sign in and reach the relay in the second. The folder is all that the two servers
 * share, so the account must have been kept there.
 */
#include "app/embedded_server.h"

#include <chrono>
#include <thread>

#include "platform/backend/backend_client.h"
#include "platform/backend/curl_http_transport.h"
#include "platform/realtime/backend_passes.h"
#include "protocol/relay/enet_transport.h"
#include "support/folders.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

class EmbeddedServerTest : public WorldTest {
 protected:
  // The servers run on real time and the client's clock stands still, so a slow machine causes no time-out.
  bool StepUntil(const std::function<bool()>& done) {
    const SystemClock wall;
    // Gives up after 60 seconds of real time. The condition is asked once more at the end, so
    // success in the last step still counts.
    for (const double end = wall.Seconds() + 60; !done() && wall.Seconds() < end;) {
      runtime.Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  TempFolder folder;
  Referable owner;
};

TEST_F(EmbeddedServerTest, AnAccountOfAnEarlierRunSignsInAndGetsIntoTheRelay) {
  std::string registered;
  {
    // The block ends this server before the next one opens the folder; the client, declared later,
    // goes first.
    const EmbeddedServer earlier(folder.Path());
    BackendClient client(std::make_unique<CurlHttpTransport>(earlier.Address()), clock);
    client.Register(&owner, "Annie", "secret-1", "Annie", [&](const std::string& id) { registered = id; }, {});
    ASSERT_TRUE(StepUntil([&] {
      // This client is not installed in the runtime, so stepping alone would not serve it.
      client.Service();
      return client.IsIdle();
    }));
    ASSERT_TRUE(client.IsSignedIn());
  }

  const EmbeddedServer server(folder.Path());
  auto& client = runtime.Install<BackendClient>(std::make_unique<CurlHttpTransport>(server.Address()), clock);
  auto& realtime = runtime.Install<Realtime>(std::make_shared<protocol::EnetDialer>(), AskBackendForPass);
  std::string signedIn;
  client.Login(&owner, "Annie", "secret-1", [&](const std::string& id) { signedIn = id; }, {});
  // Does not wait for the login to be answered; the one wait below covers both.
  realtime.Connect();
  ASSERT_TRUE(StepUntil([&] { return !realtime.IsConnecting(); }));
  // The same id shows that the old account was found, not a new one made.
  EXPECT_EQ(signedIn, registered);
  EXPECT_TRUE(realtime.IsConnected());
}

}  // namespace
}  // namespace windup::test
