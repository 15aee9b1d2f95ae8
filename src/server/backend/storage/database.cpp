/*
 * Lends pooled connections to units of work and wraps each in a transaction. Read and Write choose
 * how it begins, and Transact takes a connection, runs the work, commits or rolls back, and
 * returns the connection to the pool. Connections are opened on first use.
 */
#include "server/backend/storage/database.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "server/backend/storage/migrations.h"
#include "server/backend/storage/sql.h"

namespace windup::server {
namespace {

constexpr std::size_t kConnections = 12;

// SOCI reads only the "key='value'" form.
std::string PostgresOptions(const std::string& url) {
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse(url.c_str(), nullptr),
                                                                             PQconninfoFree);
  if (!options) throw DatabaseError("The PostgreSQL address is malformed");
  std::string text = "connect_timeout='5'";
  for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
    if (!option->val) continue;
    text += fmt::format(" {}='", option->keyword);
    for (const char c : std::string_view(option->val)) {
      // A quote or backslash inside a value would otherwise end or alter it: p'w becomes 'p\'w'.
      if (c == '\'' || c == '\\') text += '\\';
      text += c;
    }
    text += '\'';
  }
  return text;
}

bool RollBack(Sql& sql) {
  try {
    sql.Run("ROLLBACK");
    return true;
  } catch (const soci::soci_error&) {
    return false;
  }
}

}  // namespace

// `location` must stay declared before `postgres` and `pool`, which are initialised from it.
// Memory gets one connection because each SQLite connection to ":memory:" has a database of its
// own.
Database::Database(std::string where)
    : location(std::move(where)),
      postgres(location.starts_with("postgresql://") || location.starts_with("postgres://")),
      pool(location == ":memory:" ? 1 : kConnections) {
  Write(Migrate);
}

Database::~Database() = default;

void Database::Read(const Work& work) {
  Transact(postgres ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY" : "BEGIN", work);
}

// The SQLite lock is taken before a connection, so waiting writers leave the pool to readers.
// IMMEDIATE claims the write lock at the start, not midway through the work.
void Database::Write(const Work& work) {
  if (postgres) return Transact("BEGIN ISOLATION LEVEL READ COMMITTED", work);
  const std::scoped_lock lock(sqliteWriter);
  Transact("BEGIN IMMEDIATE", work);
}

// `work` must not start another transaction on this Database, or it could wait for itself.
void Database::Transact(const char* begin, const Work& work) {
  std::unique_ptr<Sql> sql = Take();
  const auto abandon = [&] {
    // SQLite keeps its connection: ROLLBACK also fails there when no transaction is open, and
    // closing ":memory:" would lose the data.
    if (sql && !RollBack(*sql) && postgres) sql.reset();
    GiveBack(std::move(sql));
  };
  try {
    if (!sql) sql = Open();
    sql->Run(begin);
    work(*sql);
    sql->Run("COMMIT");
  } catch (const soci::soci_error& error) {
    abandon();
    throw DatabaseError(error.get_error_message());  // what() would list the bound values
  } catch (...) {
    abandon();
    throw;
  }
  GiveBack(std::move(sql));
}

std::unique_ptr<Sql> Database::Open() const {
  if (postgres) {
    auto sql = std::make_unique<Sql>(soci::postgresql, PostgresOptions(location));
    sql->Run("SET client_min_messages = warning");
    return sql;
  }
  auto sql = std::make_unique<Sql>(soci::sqlite3, fmt::format("db=\"{}\" timeout=5 synchronous=full", location));
  sql->Rows<std::string>("PRAGMA journal_mode = WAL");
  // SQLite leaves foreign keys unchecked by default, and the setting lasts only as long as the
  // connection.
  sql->Run("PRAGMA foreign_keys = ON");
  return sql;
}

std::unique_ptr<Sql> Database::Take() {
  std::unique_lock lock(poolMutex);
  connectionFreed.wait(lock, [this] { return !pool.empty(); });
  std::unique_ptr<Sql> connection = std::move(pool.back());
  pool.pop_back();
  return connection;
}

// A null goes back as an entry too, so the pool keeps its size and a later Transact reopens it.
void Database::GiveBack(std::unique_ptr<Sql> connection) {
  const std::scoped_lock lock(poolMutex);
  if (!connection) {
    // One lost connection means that the database was restarted, and the idle ones are lost too.
    for (std::unique_ptr<Sql>& idle : pool) idle.reset();
  }
  pool.push_back(std::move(connection));
  connectionFreed.notify_one();
}

}  // namespace windup::server
