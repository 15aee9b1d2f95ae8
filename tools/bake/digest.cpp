/*
 * Hashes with libsodium's generic hash at its shortest length, 16 bytes, which print as 32 digits.
 */
#include "bake/digest.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

namespace windup::bake {

std::string Digest(std::string_view bytes) {
  // A static's initialisation runs once, even when several threads arrive together.
  [[maybe_unused]] static const int started = sodium_init();
  std::array<unsigned char, crypto_generichash_BYTES_MIN> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace windup::bake
