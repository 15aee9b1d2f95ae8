/*
 * Stores a map of secrets as CBOR sealed with libsodium's secretbox, with the key in a second
 * file. The sealed file holds the nonce, then the authentication tag and ciphertext. Read and
 * Write have to agree on that layout, and Read gives an empty map when a size or the tag is wrong.
 */
#include "platform/storage/encrypted_file.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "platform/world/log.h"
#include "protocol/atomic_file.h"
#include "protocol/secrets.h"

namespace windup {
namespace {

constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

EncryptedFile::Secrets EncryptedFile::Read() const {
  protocol::StartCrypto();
  std::string key = ReadWholeFile(keyPath).value_or("");
  std::string sealed = ReadWholeFile(secretsPath).value_or("");
  // The size check also keeps the unsigned subtraction below from wrapping round.
  if (key.size() != crypto_secretbox_KEYBYTES || sealed.size() < kOverhead) return {};

  std::string plain(sealed.size() - kOverhead, '\0');
  if (crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + kNonceSize, sealed.size() - kNonceSize, Bytes(sealed),
                                 Bytes(key)) != 0) {
    Log::Info("{} is damaged and is ignored", secretsPath.string());
    return {};
  }
  return nlohmann::json::from_cbor(plain).get<Secrets>();
}

void EncryptedFile::Write(const Secrets& secrets) const {
  std::error_code error;
  std::string key = ReadWholeFile(keyPath).value_or("");
  // A key of the right size is kept; otherwise a new one is made, and the secrets file is then
  // sealed anew under it.
  if (key.size() != crypto_secretbox_KEYBYTES) {
    key.resize(crypto_secretbox_KEYBYTES);
    protocol::FillRandom({Bytes(key), key.size()});
    error = WriteAtomically(keyPath, key);
  }

  const std::vector<std::uint8_t> plain = nlohmann::json::to_cbor(secrets);
  std::string sealed(plain.size() + kOverhead, '\0');
  // The key is reused from write to write, so each write needs a fresh nonce.
  protocol::FillRandom({Bytes(sealed), kNonceSize});
  crypto_secretbox_easy(Bytes(sealed) + kNonceSize, plain.data(), plain.size(), Bytes(sealed), Bytes(key));
  // If the new key could not be saved, the old secrets file stays, as nothing on disk could open
  // the new one.
  if (!error) error = WriteAtomically(secretsPath, sealed);
  if (error) Log::Error("Could not write {}: {}", secretsPath.string(), error.message());
}

}  // namespace windup
