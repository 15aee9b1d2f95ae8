#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "server/backend/backend_settings.h"

namespace windup::server {

// Argon2id, a few hashes at a time. When too many callers are waiting for their turn the next is refused as busy, so
// that a flood of logins takes neither all memory nor all threads.
class PasswordHasher {
 public:
  PasswordHasher(HashCost cost, int concurrentHashes) : cost(cost), freeTurns(concurrentHashes) {}

  std::string Hash(const std::string& password);
  bool Matches(const std::string& hash, const std::string& password);

 private:
  class Turn;

  const HashCost cost;
  std::mutex mutex;
  std::condition_variable turnEnded;
  int freeTurns;
  int waiting = 0;
};

}  // namespace windup::server
