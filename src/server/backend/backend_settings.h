#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "protocol/backend/records.h"
#include "protocol/backend/server_address.h"
#include "protocol/ticket.h"

namespace windup::server {

// What one Argon2id password hash costs. A stored hash remembers the cost that it was made with.
struct HashCost {
  // The least that Argon2id allows: for tests and simulations only.
  static constexpr HashCost Least() { return {1, 8}; }

  unsigned passes = 2;
  std::size_t memory = 64 * 1024;  // KiB
};

struct BackendSettings {
  std::string database = ":memory:";  // or the path of an SQLite file, or "postgresql://..."
  std::vector<std::string> titles{protocol::kTitles.begin(), protocol::kTitles.end()};

  protocol::TicketKey ticketKey = protocol::TicketKey::Generate();
  protocol::HostAndPort relay;                                // an empty host stands for the backend's own
  std::map<std::string, protocol::HostAndPort> regionRelays;  // the regions that `relay` does not serve

  HashCost hashCost;
  int concurrentHashes = 2;
  int sessionDays = 30;

  protocol::Amounts startingBalances = {{protocol::kIronKeys, 500}, {protocol::kGoldKeys, 30}, {protocol::kCrates, 1}};
  int matchRewardInterval = 25;    // seconds; matching and the wait before battle alone take about as long
  int advertRewardsPerDay = 100;   // wheel spins, crates and gold keys together
  bool allowClientGrants = false;  // lets clients add currency and write their statistic
};

}  // namespace windup::server
