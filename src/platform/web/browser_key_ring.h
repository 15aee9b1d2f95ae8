#pragma once

#include <optional>
#include <string>

#include "platform/storage/key_ring.h"

namespace windup {

// Secrets sealed with AES-GCM under a key that the browser's WebCrypto made, cannot give out, and keeps in IndexedDB
// beside them. The page opens them all before the program starts, so reading one needs no wait. A page that may not
// use WebCrypto (one not served over TLS or from this machine) holds its secrets until it is closed.
class BrowserKeyRing final : public KeyRing {
 public:
  std::optional<std::string> Get(const std::string& name) override;
  // Always taken: sealed and stored where the browser allows it.
  bool Set(const std::string& name, const std::string& secret) override;
};

}  // namespace windup
