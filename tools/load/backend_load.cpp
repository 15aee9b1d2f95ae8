/*
 * Starts a backend in this process with a throwaway data folder and has a set of customers call it
 * in parallel, each on its own connection and thread. Measure runs one kind of call for a given
 * time and merges the customers' delays into a rate and percentiles. Purchases come first, because
 * buying signs the customers up and reading uses the session that this leaves. A failed call
 * throws in its thread and surfaces where the results are collected.
 */
#include "load/backend_load.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <vector>

#include "platform/backend/curl_http_transport.h"
#include "protocol/backend/codec.h"
#include "protocol/secrets.h"
#include "server/host/host.h"

namespace windup::load {
namespace {

using namespace protocol;

// One connection, on which call follows call.
class Customer {
 public:
  explicit Customer(const ServerAddress& address) : link(address) {}

  // When the shop is sold out to this player, a new one signs up; that counts as part of the purchase.
  void Buy() {
    // A signed-up player gets one wish per item on sale, so each purchase is of an item that this
    // player has not bought before.
    if (wishes.empty()) SignUp();
    Post(wishes.back());
    wishes.pop_back();
  }

  // The calls of a game's start, in turn.
  void Read() {
    // The ninth read starts over with the profile.
    switch (reads++ % 8) {
      case 0: return Post(GetProfileCall{session.playerId});
      case 1: return Post(GetTitleDataCall{});
      case 2: return Post(GetCatalogCall{});
      case 3: return Post(GetInventoryCall{});
      case 4: return Post(GetUserDataCall{session.playerId});
      case 5: return Post(GetServerTimeCall{});
      case 6: return Post(GetStatisticCall{kScoreStatistic});
      default: return Post(GetLeaderboardCall{kScoreStatistic, 0, 10});
    }
  }

 private:
  void SignUp() {
    // Random names keep the customers apart, and also one customer's successive players.
    const std::string name = RandomHex(8);
    session = Ask(RegisterCall{kTitles[1], name, RandomHex(8), name});
    Post(RunScriptCall::Of("AddCoinEndGame", 100));
    for (const CatalogItem& item : Ask(GetCatalogCall{})) {
      // Only items priced in this currency qualify, as it is the one that the host below hands out
      // at sign-up. Buy relies on the catalog having at least one.
      if (item.prices.contains(kIronKeys)) wishes.push_back({item.itemId, kIronKeys, item.prices.at(kIronKeys)});
    }
  }

  std::string Exchange(const auto& call) {
    HttpResponse response = link.Exchange(MakeRequest(call, session.token, RandomHex(8)));
    // A refused call must not count as a fast one, so any status but OK ends the measurement.
    if (response.status != kHttpOk) throw std::runtime_error(std::string(call.kPath) + " failed: " + response.body);
    return std::move(response.body);
  }

  // Drops the reply undecoded, which keeps the client's own work out of the delays.
  void Post(const auto& call) { Exchange(call); }

  template <class Call>
  typename Call::Result Ask(const Call& call) {
    return Decode<typename Call::Result>(Exchange(call)).value();
  }

  CurlHttpTransport link;
  Session session;
  std::vector<PurchaseCall> wishes;
  int reads = 0;
};

nlohmann::ordered_json Measure(std::deque<Customer>& customers, void (Customer::*call)(), double seconds) {
  const SystemClock clock;
  const double start = clock.Seconds();
  const auto repeat = [&](Customer* customer) {
    std::vector<double> delays;
    // Calls at least once, even if the time is up already, so the merged delays are not empty as
    // long as there is a customer.
    do {
      const double sent = clock.Seconds();
      (customer->*call)();
      delays.push_back(clock.Seconds() - sent);
    } while (clock.Seconds() < start + seconds);
    return delays;
  };
  std::vector<std::future<std::vector<double>>> runs;
  // launch::async forces a thread for each customer; with the default policy the runs might be
  // deferred and follow one another.
  for (Customer& customer : customers) runs.push_back(std::async(std::launch::async, repeat, &customer));

  std::vector<double> delays;
  // get() waits for the run and rethrows what it threw.
  for (auto& run : runs) std::ranges::copy(run.get(), std::back_inserter(delays));
  // Divides by the time that really passed, because the last calls may end after the given
  // seconds.
  const double rate = delays.size() / (clock.Seconds() - start);
  std::ranges::sort(delays);
  // With 200 sorted delays the 99th percentile is number 198, counted from 0. Seconds become
  // milliseconds with one decimal: 0.01234 gives 123.4, rounds to 123 and ends as 12.3.
  const auto percentile = [&](int percent) { return std::round(delays[delays.size() * percent / 100] * 1e4) / 10; };
  return {{"perSecond", std::lround(rate)}, {"medianMs", percentile(50)}, {"p99Ms", percentile(99)}};
}

struct ScratchFolder {
  ~ScratchFolder() {
    // The overload with an error code reports a failure instead of throwing, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  // Not below /tmp, which may live in memory and make durable writes look free.
  std::filesystem::path path = "/var/tmp/windup-load-" + RandomHex(8);
};

}  // namespace

nlohmann::ordered_json MeasureBackend(const BackendLoadOptions& options) {
  // Declared before the host and so destroyed after it: the files go once the host has shut down.
  const ScratchFolder folder;
  const server::Host host({.dataFolder = folder.path,
                           .database = options.database,
                           .backendPort = 0,
                           .runRelay = false,
                           .tlsOnLoopback = options.tls,
                           .backend = {.hashCost = server::HashCost::Least(),
                                       .concurrentHashes = options.clients,
                                       .startingBalances = {{kIronKeys, kMaxAmount}}}});
  // A deque builds its elements in place and doesn't move them as it grows at the end, so a
  // Customer need not be movable and pointers to it stay good.
  std::deque<Customer> customers;
  for (int index = 0; index < options.clients; ++index) customers.emplace_back(*host.Address());

  nlohmann::ordered_json report = {{"database", options.database.starts_with("postgres") ? "PostgreSQL" : "SQLite"},
                                   {"clients", options.clients},
                                   {"tls", options.tls}};
  // Has to precede the reads, which need the sessions that the purchases open.
  report["purchases"] = Measure(customers, &Customer::Buy, options.seconds);
  report["reads"] = Measure(customers, &Customer::Read, options.seconds);
  return report;
}

}  // namespace windup::load
