#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace windup::server {

class Sql;

// The database failed. The message never holds a bound value or the connection's password.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A pool of connections to SQLite or PostgreSQL, for any number of threads. Opening it brings the schema up to date.
class Database {
 public:
  using Work = std::function<void(Sql&)>;

  // `location` is "postgresql://...", the path of an SQLite file, or ":memory:".
  explicit Database(std::string location);
  ~Database();

  // All that `work` reads is of one moment.
  void Read(const Work& work);
  // One transaction: durable when this returns, undone if `work` throws.
  void Write(const Work& work);

 private:
  void Transact(const char* begin, const Work& work);
  std::unique_ptr<Sql> Open() const;
  std::unique_ptr<Sql> Take();
  void GiveBack(std::unique_ptr<Sql> connection);

  const std::string location;
  const bool postgres;

  std::mutex sqliteWriter;  // SQLite has one writer, and would have the others sleep and retry
  std::mutex poolMutex;
  std::condition_variable connectionFreed;
  std::vector<std::unique_ptr<Sql>> pool;  // a null entry is a connection that is yet to be opened
};

}  // namespace windup::server
