#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/backend/records.h"

namespace windup::server {

class Sql;

struct Player {
  std::string id;
  std::string title;
  std::string displayName;
};

// When a kind of reward was last claimed, and a count whose meaning is up to that kind.
struct Claim {
  std::int64_t lastAt = 0;
  int tally = 0;
};

// What a change was answered with, kept so that a repeat of it gets the same answer.
struct StoredAnswer {
  std::string path;
  std::string body;
};

// One player's rows, for the length of a transaction. It holds no rules.
class PlayerStore {
 public:
  PlayerStore(Sql& sql, Player player) : sql(sql), player(std::move(player)) {}

  const Player& Who() const { return player; }

  // Other changes to this player wait until the transaction ends.
  void Lock();

  protocol::Amounts Balances();
  // Returns the new balance, which stops at the largest amount. The database refuses one below zero.
  int AddToBalance(const std::string& currency, int amount);

  std::set<std::string> Items();
  // False if it is already owned.
  bool AddItem(const std::string& itemId);

  protocol::TextMap UserData();
  void SetUserData(const std::string& name, const std::string& value);

  std::optional<int> Statistic(const std::string& name);
  void SetStatistic(const std::string& name, int value);

  Claim LastClaim(const std::string& kind);
  void RecordClaim(const std::string& kind, const Claim& claim);
  void RecordEvent(std::int64_t now, const std::string& script, const std::string& input, const std::string& result);

  std::optional<StoredAnswer> AnswerTo(const std::string& requestId);
  void StoreAnswer(const std::string& requestId, const StoredAnswer& answer, std::int64_t now);
  void ForgetAnswersBefore(std::int64_t time);

  // What the player may see of the others on the same title.
  std::optional<std::string> DisplayNameOf(const std::string& playerId);
  std::vector<protocol::LeaderboardEntry> Leaderboard(const std::string& name, int start, int count);

 private:
  Sql& sql;
  Player player;
};

}  // namespace windup::server
