/*
 * Holds the schema as a list of numbered steps and brings a database up to the latest. Migrate
 * compares the number of steps recorded in the database with the length of the list and runs the
 * rest in order. Column order in the tables matters, because PlayerStore inserts its values by
 * position.
 */
#include "server/backend/storage/migrations.h"

#include <vector>

#include "server/backend/storage/database.h"
#include "server/backend/storage/sql.h"

namespace windup::server {
namespace {

// Migration n is entry n - 1. Append new ones; never change one that has been released. Times are Unix seconds.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        R"(CREATE TABLE players (
             id TEXT PRIMARY KEY, title TEXT NOT NULL, name_key TEXT NOT NULL, display_name TEXT NOT NULL,
             password_hash TEXT NOT NULL, created_at BIGINT NOT NULL, UNIQUE (title, name_key)))",
        R"(CREATE TABLE sessions (
             token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players, expires_at BIGINT NOT NULL))",
        "CREATE INDEX sessions_by_player ON sessions (player_id)",
        "CREATE TABLE login_failures (source TEXT PRIMARY KEY, failures INTEGER NOT NULL, last_at BIGINT NOT NULL)",
        R"(CREATE TABLE balances (
             player_id TEXT NOT NULL REFERENCES players, currency TEXT NOT NULL,
             amount INTEGER NOT NULL CHECK (amount >= 0), PRIMARY KEY (player_id, currency)))",
        R"(CREATE TABLE items (
             player_id TEXT NOT NULL REFERENCES players, item_id TEXT NOT NULL, PRIMARY KEY (player_id, item_id)))",
        R"(CREATE TABLE user_data (
             player_id TEXT NOT NULL REFERENCES players, name TEXT NOT NULL, value TEXT NOT NULL,
             PRIMARY KEY (player_id, name)))",
        R"(CREATE TABLE statistics (
             player_id TEXT NOT NULL REFERENCES players, title TEXT NOT NULL, name TEXT NOT NULL,
             value INTEGER NOT NULL, PRIMARY KEY (player_id, name)))",
        "CREATE INDEX statistics_by_rank ON statistics (title, name, value DESC, player_id)",
        R"(CREATE TABLE claims (
             player_id TEXT NOT NULL REFERENCES players, kind TEXT NOT NULL, last_at BIGINT NOT NULL,
             tally INTEGER NOT NULL, PRIMARY KEY (player_id, kind)))",
        R"(CREATE TABLE answers (
             player_id TEXT NOT NULL REFERENCES players, request_id TEXT NOT NULL, path TEXT NOT NULL,
             body TEXT NOT NULL, created_at BIGINT NOT NULL, PRIMARY KEY (player_id, request_id)))",
        R"(CREATE TABLE events (
             player_id TEXT NOT NULL REFERENCES players, created_at BIGINT NOT NULL, script TEXT NOT NULL,
             input TEXT NOT NULL, result TEXT NOT NULL))",
    },
};

}  // namespace

// The PostgreSQL lock lasts until the transaction ends, so a second backend waits here and then
// finds the steps already recorded. It comes before the first CREATE, which could otherwise
// collide with the same statement elsewhere.
void Migrate(Sql& sql) {
  // Several backends may start on one database at once.
  if (sql.IsPostgres()) sql.Run("SELECT pg_advisory_xact_lock(hashtext('windup migrations'))");

  sql.Run("CREATE TABLE IF NOT EXISTS migrations (number INTEGER PRIMARY KEY)");
  const int known = static_cast<int>(kMigrations.size());
  // The count serves as the highest number applied, which holds because numbers start at 1 and are
  // recorded without gaps.
  const int applied = sql.First<int>("SELECT COUNT(*) FROM migrations").value_or(0);
  if (applied > known) throw DatabaseError("The database belongs to a newer version of Windup");

  // With 2 applied and 3 known, only number 3 runs, which is entry 2. The statements and their
  // record share the caller's transaction, so a failure leaves neither behind.
  for (int number = applied + 1; number <= known; ++number) {
    for (const char* statement : kMigrations[number - 1]) sql.Run(statement);
    sql.Run("INSERT INTO migrations VALUES (:1)", number);
  }
}

}  // namespace windup::server
