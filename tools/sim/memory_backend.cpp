/*
 * Answers two kinds of caller from one service: runtimes, whose requests arrive through a memory
 * transport, and the helpers here, which hand their calls to it directly through Do. What a helper
 * changes is therefore what the connected clients are served.
 */
#include "sim/memory_backend.h"

#include "platform/backend/backend_client.h"

namespace windup {

using namespace protocol;

server::BackendSettings MemoryBackend::Settings() {
  return {.relay = {.port = kRelayPort}, .hashCost = server::HashCost::Least(), .allowClientGrants = true};
}

// The dice callback holds `this`, so the object has to stay where it was built. The rolls and dice
// it uses are declared before the service and so exist first.
MemoryBackend::MemoryBackend(const Clock& clock, std::string_view titleChanges, server::BackendSettings settings)
    : service(std::move(settings), server::GameData(titleChanges), clock, [this](int sides) { return Roll(sides); }) {}

MemoryHttpTransport& MemoryBackend::Connect(Runtime& runtime) {
  const auto handle = [this](const HttpRequest& request) { return service.Handle(request); };
  auto transport = std::make_unique<MemoryHttpTransport>(handle, runtime.clock);
  // Taken before the move, which hands the transport over to the runtime's client. The handler
  // inside also points back here, so the backend has to outlive its use.
  MemoryHttpTransport& link = *transport;
  runtime.Install<BackendClient>(std::move(transport), runtime.clock);
  return link;
}

MemoryHttpTransport& MemoryBackend::ConnectAs(Runtime& runtime, const std::string& name) {
  MemoryHttpTransport& link = Connect(runtime);
  BackendClient& client = runtime.Get<BackendClient>();
  client.SetTitle(kTitles[1]);
  // Only sends the request; the answer comes in later frames, and a refusal is logged, not thrown.
  client.Register(&client, name, kPassword, name, {},
                  [](const BackendError& error) { Log::Error("Could not register: {}", error.Report()); });
  return link;
}

Session MemoryBackend::AddPlayer(const std::string& name) {
  return Do({}, RegisterCall{kTitles[1], name, kPassword, name});
}

Session MemoryBackend::SignIn(const std::string& name) { return Do({}, LoginCall{kTitles[1], name, kPassword}); }

void MemoryBackend::Give(const Session& player, const std::string& currency, int amount) {
  Do(player, GrantCurrencyCall{currency, amount});
}

void MemoryBackend::GiveItem(const Session& player, const std::string& itemId) {
  const CatalogItem* item = service.Data().FindItem(itemId);
  if (!item) throw std::invalid_argument("The catalog has no " + itemId);
  // Throws for an item without a price in gold keys.
  const int price = item->prices.at(kGoldKeys);
  // Grants exactly the price that the purchase then spends, so the player's balance ends where it
  // began.
  Give(player, kGoldKeys, price);
  Do(player, PurchaseCall{itemId, kGoldKeys, price});
}

void MemoryBackend::SetScore(const Session& player, int score) { Do(player, SetStatisticCall{kScoreStatistic, score}); }

int MemoryBackend::Roll(int sides) {
  if (forcedRolls.empty()) return dice(sides);
  const int roll = forcedRolls.front();
  forcedRolls.pop_front();
  // Wraps a forced roll into range: 9 on 8 sides gives 1. Forced rolls are used up in order before
  // the seeded dice are asked again.
  return roll % sides;
}

}  // namespace windup
