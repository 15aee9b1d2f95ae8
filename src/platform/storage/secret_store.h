#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/encrypted_file.h"
#include "platform/storage/key_ring.h"
#include "platform/world/system.h"

namespace windup {

// Where the saved password is kept: `Current<SecretStore>().Get("PASS")`. A secret goes to the key ring if one is given
// and takes it, and otherwise into an encrypted file.
class SecretStore : public System {
 public:
  // Kept in memory only.
  SecretStore() = default;
  // The game passes its platform's key ring; tests pass none.
  explicit SecretStore(const std::filesystem::path& folder, std::unique_ptr<KeyRing> keyRing = nullptr);

  std::optional<std::string> Get(const std::string& name);
  void Set(const std::string& name, const std::string& secret);

 private:
  std::optional<EncryptedFile> file;
  std::unique_ptr<KeyRing> keyRing;
  EncryptedFile::Secrets secrets;  // those that the key ring did not take
};

}  // namespace windup
