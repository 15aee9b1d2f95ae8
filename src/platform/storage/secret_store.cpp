/*
 * Offers each secret to the key ring first and keeps those it refuses in a map that is mirrored to
 * the encrypted file. Get looks in that map before the key ring.
 */
#include "platform/storage/secret_store.h"

namespace windup {

SecretStore::SecretStore(const std::filesystem::path& folder, std::unique_ptr<KeyRing> keyRing)
    : file(folder), keyRing(std::move(keyRing)), secrets(file->Read()) {}

std::optional<std::string> SecretStore::Get(const std::string& name) {
  if (const auto found = secrets.find(name); found != secrets.end()) return found->second;
  return keyRing ? keyRing->Get(name) : std::nullopt;
}

void SecretStore::Set(const std::string& name, const std::string& secret) {
  const EncryptedFile::Secrets before = secrets;
  if (keyRing && keyRing->Set(name, secret)) {
    // An older copy left here would hide the new secret from Get.
    secrets.erase(name);
  } else {
    secrets[name] = secret;
  }
  if (file && secrets != before) file->Write(secrets);
}

}  // namespace windup
