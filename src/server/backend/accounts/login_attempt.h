#pragma once

#include <cstdint>
#include <string>

namespace windup::server {

class Sql;

// Slows the guessing of passwords: after a few failures on an account, or more from an address, each further attempt
// must wait twice as long as the last. The counts live in the database, so they hold across backends.
class LoginAttempt {
 public:
  LoginAttempt(const std::string& account, const std::string& address)
      : accountSource("account " + account), addressSource("address " + address) {}

  // Refuses an attempt that comes too soon. Counts any other as failed, so that parallel guesses gain nothing.
  void Begin(Sql& sql, std::int64_t now, bool accountExists) const;
  void Succeed(Sql& sql, std::int64_t now) const;

 private:
  std::string accountSource;
  std::string addressSource;
};

}  // namespace windup::server
