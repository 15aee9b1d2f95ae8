/*
 * Turns each operation on a player into one or two SQL statements on the connection it was given,
 * inside the transaction that the caller has begun. Rows are found by the player's id, and by
 * title where other players come into view. Missing rows read as zero balances, empty optionals or
 * a blank claim, and most writes insert or overwrite, so no row has to be set up beforehand.
 */
#include "server/backend/storage/player_store.h"

#include <algorithm>

#include "server/backend/storage/sql.h"

namespace windup::server {

using std::string;

// Take this before reading what a change depends on. NO KEY leaves the row open to the foreign key
// checks of other transactions, which a plain FOR UPDATE would block.
void PlayerStore::Lock() {
  // An SQLite writer already has the whole database to itself.
  if (sql.IsPostgres()) sql.Rows<string>("SELECT id FROM players WHERE id = :1 FOR NO KEY UPDATE", player.id);
}

protocol::Amounts PlayerStore::Balances() {
  protocol::Amounts balances;
  // Currencies without a row still appear, with 0, so callers can use at() on them.
  for (const char* currency : protocol::kCurrencies) balances[currency] = 0;
  for (const auto& [currency, amount] :
       sql.Rows<string, int>("SELECT currency, amount FROM balances WHERE player_id = :1", player.id)) {
    balances[currency] = amount;
  }
  return balances;
}

// Reads the balance and writes the sum, so on PostgreSQL two changes at once need Lock() to keep
// both. A balance 5 short of kMaxAmount gains 5 from an amount of 10. A currency with neither a
// row nor a place in kCurrencies makes at() throw.
int PlayerStore::AddToBalance(const string& currency, int amount) {
  const int balance = std::min(Balances().at(currency) + std::min(amount, protocol::kMaxAmount), protocol::kMaxAmount);
  sql.Run(
      "INSERT INTO balances VALUES (:1, :2, :3) ON CONFLICT (player_id, currency) DO UPDATE SET amount = "
      "excluded.amount",
      player.id, currency, balance);
  return balance;
}

std::set<string> PlayerStore::Items() {
  std::set<string> items;
  for (const auto& [id] : sql.Rows<string>("SELECT item_id FROM items WHERE player_id = :1", player.id)) {
    items.insert(id);
  }
  return items;
}

bool PlayerStore::AddItem(const string& itemId) {
  // A conflict changes no row, so a count of 1 means that the item is new.
  return sql.Run("INSERT INTO items VALUES (:1, :2) ON CONFLICT DO NOTHING", player.id, itemId) == 1;
}

protocol::TextMap PlayerStore::UserData() {
  protocol::TextMap data;
  for (const auto& [name, value] :
       sql.Rows<string, string>("SELECT name, value FROM user_data WHERE player_id = :1", player.id)) {
    data[name] = value;
  }
  return data;
}

void PlayerStore::SetUserData(const string& name, const string& value) {
  sql.Run(
      "INSERT INTO user_data VALUES (:1, :2, :3) ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value",
      player.id, name, value);
}

std::optional<int> PlayerStore::Statistic(const string& name) {
  return sql.First<int>("SELECT value FROM statistics WHERE player_id = :1 AND name = :2", player.id, name);
}

// Replaces the value instead of adding to it. The limit applies at the top only, and the title is
// written just when the row is first inserted.
void PlayerStore::SetStatistic(const string& name, int value) {
  sql.Run(R"(INSERT INTO statistics VALUES (:1, :2, :3, :4)
             ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value)",
          player.id, player.title, name, std::min(value, protocol::kMaxAmount));
}

Claim PlayerStore::LastClaim(const string& kind) {
  constexpr char kQuery[] = "SELECT last_at, tally FROM claims WHERE player_id = :1 AND kind = :2";
  // Without a row the last claim is at time 0, the start of 1970, which interval checks see as
  // long past.
  return sql.First<Claim, std::int64_t, int>(kQuery, player.id, kind).value_or(Claim{});
}

void PlayerStore::RecordClaim(const string& kind, const Claim& claim) {
  sql.Run(R"(INSERT INTO claims VALUES (:1, :2, :3, :4)
             ON CONFLICT (player_id, kind) DO UPDATE SET last_at = excluded.last_at, tally = excluded.tally)",
          player.id, kind, claim.lastAt, claim.tally);
}

void PlayerStore::RecordEvent(std::int64_t now, const string& script, const string& input, const string& result) {
  sql.Run("INSERT INTO events VALUES (:1, :2, :3, :4, :5)", player.id, now, script, input, result);
}

std::optional<StoredAnswer> PlayerStore::AnswerTo(const string& requestId) {
  constexpr char kQuery[] = "SELECT path, body FROM answers WHERE player_id = :1 AND request_id = :2";
  return sql.First<StoredAnswer, string, string>(kQuery, player.id, requestId);
}

// There is no conflict clause: a second answer to the same request id breaks the primary key and
// fails the transaction.
void PlayerStore::StoreAnswer(const string& requestId, const StoredAnswer& answer, std::int64_t now) {
  sql.Run("INSERT INTO answers VALUES (:1, :2, :3, :4, :5)", player.id, requestId, answer.path, answer.body, now);
}

void PlayerStore::ForgetAnswersBefore(std::int64_t time) {
  sql.Run("DELETE FROM answers WHERE player_id = :1 AND created_at < :2", player.id, time);
}

std::optional<string> PlayerStore::DisplayNameOf(const string& playerId) {
  return sql.First<string>("SELECT display_name FROM players WHERE id = :1 AND title = :2", playerId, player.title);
}

// Positions count from zero: a start of 20 numbers the entries 20, 21 and so on. Equal values are
// ordered by player id, which keeps pages consistent. The query binds count before start, to match
// LIMIT and OFFSET.
std::vector<protocol::LeaderboardEntry> PlayerStore::Leaderboard(const string& name, int start, int count) {
  constexpr char kQuery[] = R"(
      SELECT display_name, value FROM statistics JOIN players ON players.id = player_id
      WHERE statistics.title = :1 AND name = :2 ORDER BY value DESC, player_id LIMIT :3 OFFSET :4)";
  std::vector<protocol::LeaderboardEntry> entries;
  for (const auto& [displayName, value] : sql.Rows<string, int>(kQuery, player.title, name, count, start)) {
    entries.push_back({start + static_cast<int>(entries.size()), displayName, value});
  }
  return entries;
}

}  // namespace windup::server
