#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace windup::protocol {

// Call before using libsodium directly. Safe to repeat, from any thread.
void StartCrypto();

// Unguessable bytes from the system's random source, raw or as twice as many hex digits.
void FillRandom(std::span<unsigned char> bytes);
std::string RandomHex(std::size_t byteCount);

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view hex);

}  // namespace windup::protocol
