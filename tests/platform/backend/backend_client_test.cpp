/*
 * Drives the backend client against an in-memory backend and records what its callbacks report.
 * Every answer or error adds one label to the shared list heard, so its contents show which
 * callback ran, how often and in what order. Requests are sent first and the clock is then moved
 * by Step or Run, while the transport can delay calls, lose answers or refuse connections.
 */
#include "platform/backend/backend_client.h"

#include "sim/memory_backend.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

class BackendClientTest : public WorldTest {
 protected:
  // Callbacks that note what they are called with.
  auto Note(std::string label) {
    // Takes any answer type, so one helper serves calls with different results.
    return [this, label](const auto&) { heard.push_back(label); };
  }
  BackendClient::OnError NoteError() {
    return [this](const BackendError& error) { heard.push_back(error.CodeName()); };
  }

  MemoryBackend backend{clock};
  // Members are initialised in the order written: the runtime must be connected here before the
  // client is looked up below.
  MemoryHttpTransport& link = backend.ConnectAs(runtime, "Annie");
  BackendClient& client = Current<BackendClient>();
  Referable owner;
  std::vector<std::string> heard;
};

TEST_F(BackendClientTest, AnswersInALaterFrameAndInRequestOrder) {
  // The catalog is held for 2 seconds. After Run(1) just the probe has answered; the purchase and
  // inventory, sent behind the catalog, wait for it although they are not delayed themselves.
  link.Delay(GetCatalogCall::kPath, 2);
  client.Probe(&owner, Note("probe"), NoteError());
  client.GetCatalog(&owner, Note("catalog"), NoteError());
  client.Purchase(&owner, "bow_tie", 1, kIronKeys, Note("bought"), NoteError());
  client.GetInventory(&owner, Note("inventory"), NoteError());
  EXPECT_THAT(heard, IsEmpty());

  Run(1);
  EXPECT_THAT(heard, ElementsAre("probe"));
  Run(2);
  EXPECT_THAT(heard, ElementsAre("probe", "catalog", "WrongPrice", "inventory"));
}

TEST_F(BackendClientTest, ACallThatTimesOutFailsOnceAndTheNextGoesOn) {
  // The answer would come one second after the time limit. Running for kTimeout + 2 passes both
  // moments, so a late answer that was still delivered would show up as an extra label.
  link.Delay(GetCatalogCall::kPath, BackendClient::kTimeout + 1);
  client.GetCatalog(&owner, Note("catalog"), NoteError());
  client.GetInventory(&owner, Note("inventory"), NoteError());
  Run(BackendClient::kTimeout + 2, 0.5f);
  EXPECT_THAT(heard, ElementsAre("Timeout", "inventory"));
}

TEST_F(BackendClientTest, AChangeWhoseAnswerIsLostIsRepeatedButAppliedOnce) {
  link.LoseAnswer(RegisterCall::kPath);
  link.LoseAnswer("AddBox");
  client.RunScript(&owner, "AddBox", {}, Note("granted"), NoteError());
  Run(0.2f);
  EXPECT_THAT(heard, ElementsAre("granted"));
  EXPECT_EQ(link.Count("AddBox"), 2);
  EXPECT_EQ(backend.InventoryOf(backend.SignIn("Annie")).balances.at(kCrates), 2);
}

TEST_F(BackendClientTest, TheProbeFailsUntilTheBackendCanBeReached) {
  Step();
  for (const bool reachable : {false, true}) {
    link.reachable = reachable;
    client.Probe(&owner, Note("up"), NoteError());
    Run(0.1f);
  }
  EXPECT_THAT(heard, ElementsAre("NoConnection", "up"));
}

TEST_F(BackendClientTest, ACallOutlivesItsOwnerButItsCallbacksDoNot) {
  {
    // The owner dies before any frame has run. Neither the success nor the error may then reach
    // heard, yet the first purchase still leaves one item in the inventory.
    const Referable passing;
    client.Purchase(&passing, "bow_tie", 150, kIronKeys, Note("bought"), NoteError());
    client.Purchase(&passing, "no_such_item", 1, kIronKeys, Note("bought"), NoteError());
  }
  Step();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(backend.InventoryOf(backend.SignIn("Annie")).items.size(), 1u);
}

TEST_F(BackendClientTest, TheDefaultRelayIsOnTheBackendsHost) {
  RelayAccess access;
  client.GetRelayAccess(
      &owner, "eu", [&](const RelayAccess& given) { access = given; }, NoteError());
  Step();
  EXPECT_EQ(access.host, MemoryHttpTransport::kHost);
  EXPECT_EQ(VerifyTicket(backend.TicketKey(), access.ticket, clock.UnixSeconds()).value().displayName, "Annie");
}

TEST_F(BackendClientTest, AnAnswerThatMakesNoSenseIsAnError) {
  // The last case nests 100,000 arrays, which would exhaust the stack of a parser that recursed
  // without a limit.
  for (const HttpResponse& nonsense : std::vector<HttpResponse>{{200, ""},
                                                                {200, "<html>"},
                                                                {200, R"({"items": 3})"},
                                                                {502, "Bad gateway"},
                                                                {200, std::string(100'000, '[')}}) {
    BackendClient fooled(std::make_unique<MemoryHttpTransport>([&](const auto&) { return nonsense; }, clock), clock);
    fooled.GetInventory(&owner, Note("inventory"), NoteError());
    // This client is a local one, so the test calls Service itself rather than stepping the world.
    fooled.Service();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("BadAnswer"));
  }
}

}  // namespace
}  // namespace windup::test
