/*
 * Passes secrets by name to and from the page, asking for a secret's length before its bytes.
 */
#include "platform/web/browser_key_ring.h"

extern "C" {
int windup_key_ring_get(const char* name, char* out, int size);
void windup_key_ring_set(const char* name, const char* secret);
}

namespace windup {

std::optional<std::string> BrowserKeyRing::Get(const std::string& name) {
  // Without a buffer this gives just the length: negative means no such secret, zero an empty one.
  const int length = windup_key_ring_get(name.c_str(), nullptr, 0);
  if (length < 0) return std::nullopt;
  std::string secret(length, '\0');
  windup_key_ring_get(name.c_str(), secret.data(), length + 1);
  return secret;
}

bool BrowserKeyRing::Set(const std::string& name, const std::string& secret) {
  windup_key_ring_set(name.c_str(), secret.c_str());
  return true;
}

}  // namespace windup
