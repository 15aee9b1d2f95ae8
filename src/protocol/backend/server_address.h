#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace windup::protocol {

// Where a backend is and how to recognise it. Its text form is what follows `./play --server`:
//   http://127.0.0.1:7350             plain HTTP, on loopback only
//   https://play.example.org:7350     a certificate that the system trusts
//   https://192.0.2.7:7350/key/HEX    a self-signed certificate, known by the SHA-256 of its public key
struct ServerAddress {
  // Throws std::invalid_argument, with a message for the player.
  static ServerAddress Parse(std::string_view text);

  std::string ToString() const;
  // Scheme, host and port.
  std::string Origin() const;

  bool secure = false;
  std::string host;  // a name or an IPv4 address
  int port = 0;
  std::string pinnedKey;  // 64 hex digits, or empty
};

struct HostAndPort {
  static std::optional<HostAndPort> Parse(std::string_view text);

  std::string host;
  int port = 0;
};

bool IsLoopback(const std::string& host);

}  // namespace windup::protocol
