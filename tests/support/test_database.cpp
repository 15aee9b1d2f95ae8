/*
 * Gives a test a database of its own: a file in a temporary folder, or a new schema on the
 * Postgres server that WINDUP_TEST_DATABASE names.
 */
#include "support/test_database.h"

#include <fmt/format.h>

#include <cstdlib>

#include "protocol/secrets.h"
#include "server/backend/storage/database.h"
#include "server/backend/storage/sql.h"

namespace windup::test {
namespace {

const char* PostgresServer() { return std::getenv("WINDUP_TEST_DATABASE"); }

void RunOnPostgres(const std::string& statement) {
  server::Database(PostgresServer()).Write([&](server::Sql& sql) { sql.Run(statement.c_str()); });
}

}  // namespace

TestDatabase::TestDatabase() : location(folder / "accounts.db") {
  if (!PostgresServer()) return;
  schema = "test_" + protocol::RandomHex(8);
  RunOnPostgres("CREATE SCHEMA " + schema);
  location = PostgresServer();
  // Every connection made with this location then works in the test's schema. %3D is an escaped
  // equals sign, as this stands inside a parameter's value.
  location += fmt::format("{}options=-csearch_path%3D{}", location.find('?') == location.npos ? '?' : '&', schema);
}

TestDatabase::~TestDatabase() {
  // The name is empty when a file was used. CASCADE also drops the tables inside.
  if (!schema.empty()) RunOnPostgres(fmt::format("DROP SCHEMA {} CASCADE", schema));
}

}  // namespace windup::test
