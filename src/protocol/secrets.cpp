/*
 * Wraps libsodium's random source and hex conversion for byte strings.
 */
#include "protocol/secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace windup::protocol {

void StartCrypto() {
  // The static runs sodium_init() once, even with several threads arriving together; a negative
  // result means failure.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("The system's random source is not available");
}

void FillRandom(std::span<unsigned char> bytes) {
  StartCrypto();
  randombytes_buf(bytes.data(), bytes.size());
}

std::string RandomHex(std::size_t byteCount) {
  std::string bytes(byteCount, '\0');
  FillRandom({reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()});
  return ToHex(bytes);
}

std::string ToHex(std::string_view bytes) {
  std::string hex(bytes.size() * 2, '\0');
  // libsodium also writes a closing zero, which lands on the string's own terminator, hence the
  // size plus one.
  sodium_bin2hex(hex.data(), hex.size() + 1, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
  std::string bytes(hex.size() / 2, '\0');
  if (hex.empty()) return bytes;
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  // With no end pointer given, a stray character or an odd digit makes the conversion fail.
  if (sodium_hex2bin(out, bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) return std::nullopt;
  return bytes;
}

}  // namespace windup::protocol
