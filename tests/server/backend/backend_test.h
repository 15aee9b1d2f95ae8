#pragma once

#include <gmock/gmock.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "sim/memory_backend.h"
#include "support/test_database.h"

namespace windup::test {

using namespace protocol;

// "OK", or the name of the error.
template <class Result>
std::string Verdict(const Outcome<Result>& outcome) {
  const auto* error = std::get_if<BackendError>(&outcome);
  return error ? error->CodeName() : "OK";
}

// Runs `work(0)` to `work(count - 1)`, each on its own thread and all at one moment.
inline void AllAtOnce(int count, const std::function<void(int)>& work) {
  std::latch start(count);
  std::vector<std::jthread> threads;
  for (int index = 0; index < count; ++index) {
    threads.emplace_back([&, index] {
      start.arrive_and_wait();
      work(index);
    });
  }
}

// A backend on the test database, with one player.
class BackendTest : public testing::Test {
 protected:
  server::BackendSettings Settings() const {
    server::BackendSettings settings = MemoryBackend::Settings();
    settings.database = database.Location();
    return settings;
  }

  template <class Call>
  std::string Try(const Call& call) {
    return Verdict(backend.Try(ann, call));
  }

  Amounts Balances() { return backend.InventoryOf(ann).balances; }
  static Amounts Holding(int iron, int gold, int crates) {
    return {{kIronKeys, iron}, {kGoldKeys, gold}, {kCrates, crates}};
  }

  std::vector<std::string> Items() {
    std::vector<std::string> ids;
    for (const InventoryItem& item : backend.InventoryOf(ann).items) ids.push_back(item.itemId);
    return ids;
  }

  // Fixes what these tests count on, whatever the game is tuned to.
  static constexpr char kTuning[] =
      R"({"time_ads": 30, "diamond_per_ads": 7, "max_coin_per_match": 400, "price_unbox": 20})";

  TestDatabase database;
  VirtualClock clock;
  MemoryBackend backend{clock, kTuning, Settings()};
  Session ann = backend.AddPlayer("Annie");
};

}  // namespace windup::test
