/*
 * Hashes and checks passwords with libsodium, each under a Turn that lives as long as the call. A
 * Turn takes one of the free turns, sleeping until there is one, and hands it back in its
 * destructor, also when hashing throws.
 */
#include "server/backend/accounts/password_hasher.h"

#include <sodium.h>

#include <stdexcept>

#include "protocol/secrets.h"
#include "server/backend/refusal.h"

namespace windup::server {
namespace {

constexpr int kMaxWaiting = 24;

}  // namespace

class PasswordHasher::Turn {
 public:
  explicit Turn(PasswordHasher& hasher) : hasher(hasher) {
    protocol::StartCrypto();
    std::unique_lock lock(hasher.mutex);
    // A refusal leaves the constructor before anything is counted, and as the destructor then does
    // not run, the counts stay right.
    if (hasher.waiting >= kMaxWaiting) Refuse(ErrorCode::kBusy, "The server is busy. Try again in a moment");
    ++hasher.waiting;
    hasher.turnEnded.wait(lock, [&] { return hasher.freeTurns > 0; });
    --hasher.waiting;
    --hasher.freeTurns;
  }

  ~Turn() {
    const std::scoped_lock lock(hasher.mutex);
    ++hasher.freeTurns;
    hasher.turnEnded.notify_one();
  }

 private:
  PasswordHasher& hasher;
};

std::string PasswordHasher::Hash(const std::string& password) {
  const Turn turn(*this);
  char hash[crypto_pwhash_argon2id_STRBYTES];
  // The cost is kept in KiB but libsodium wants bytes: 65536 KiB become 67108864.
  if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), cost.passes, cost.memory * 1024) != 0) {
    throw std::runtime_error("There is not enough memory to hash a password");
  }
  return hash;
}

bool PasswordHasher::Matches(const std::string& hash, const std::string& password) {
  const Turn turn(*this);
  return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace windup::server
