#pragma once

#include <string>

#include "support/folders.h"

namespace windup::test {

// An empty database that is removed with this object: an SQLite file or, where the environment variable
// WINDUP_TEST_DATABASE names a PostgreSQL server, a schema on that.
class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();

  const std::string& Location() const { return location; }

 private:
  TempFolder folder;
  std::string schema;
  std::string location;
};

}  // namespace windup::test
