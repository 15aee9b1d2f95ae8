/*
 * Makes dice from libsodium's random source or from a seeded engine.
 */
#include "server/backend/dice.h"

#include <sodium.h>

#include <memory>
#include <mutex>
#include <random>

#include "protocol/secrets.h"

namespace windup::server {

Dice SystemDice() {
  protocol::StartCrypto();
  return [](int sides) { return static_cast<int>(randombytes_uniform(sides)); };
}

Dice SeededDice(std::uint64_t seed) {
  // A std::function must be copyable and a mutex is not, hence the shared pointers. Copies of the
  // dice continue one common sequence.
  return [engine = std::make_shared<std::mt19937_64>(seed), mutex = std::make_shared<std::mutex>()](int sides) {
    const std::scoped_lock lock(*mutex);
    return static_cast<int>((*engine)() % sides);
  };
}

}  // namespace windup::server
