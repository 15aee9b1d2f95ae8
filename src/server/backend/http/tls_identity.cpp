/*
 * Sets up the OpenSSL context with which the server speaks TLS, from given PEM files or from a
 * self-signed pair kept in a folder. Both ways start with the private constructor, which applies
 * Restrict, then load the certificate before the key and check that the two belong together.
 * Copies of an identity share one context. KeyToPin derives from the loaded certificate what
 * clients compare.
 */
#include "server/backend/http/tls_identity.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>

#include <stdexcept>

#include "protocol/atomic_file.h"
#include "protocol/secrets.h"
#include "server/backend/http/tls_certificate.h"

namespace windup::server {
namespace {

// Forward secrecy and authenticated encryption alone, the lighter ciphers first.
constexpr char kTls12Ciphers[] =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";
constexpr char kTls13Ciphers[] = "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";

// What every identity offers; a context that can offer it no more is refused.
void Restrict(SSL_CTX* context) {
  Require(SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
              SSL_CTX_set_cipher_list(context, kTls12Ciphers) == 1 &&
              SSL_CTX_set_ciphersuites(context, kTls13Ciphers) == 1,
          "choose the ciphers");
  SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
}

}  // namespace

TlsIdentity::TlsIdentity() : context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
  Require(context != nullptr, "start TLS");
  Restrict(Context());
}

TlsIdentity::TlsIdentity(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile)
    : TlsIdentity() {
  // The chain file starts with the server's own certificate, followed by those that lead to its
  // authority.
  if (SSL_CTX_use_certificate_chain_file(Context(), certificateFile.c_str()) != 1) {
    throw std::runtime_error(fmt::format("{} holds no certificate", certificateFile.string()));
  }
  if (SSL_CTX_use_PrivateKey_file(Context(), keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(Context()) != 1) {
    throw std::runtime_error(fmt::format("{} does not hold the certificate's key", keyFile.string()));
  }
}

TlsIdentity TlsIdentity::SelfSigned(const std::filesystem::path& folder, const std::set<std::string>& names) {
  const std::filesystem::path file = folder / "tls.pem";
  KeyAndCertificate kept = FromPem(ReadWholeFile(file).value_or(""));
  // A file that is there but yields no key stops the start. Making a new key instead would change
  // the pin and lock out clients that hold the old one.
  if (!kept.key && std::filesystem::exists(file)) throw std::runtime_error(fmt::format("{} is damaged", file.string()));
  if (!kept.key) kept.key = MakeKey();
  // The names are compared as text, so an address must be given as inet_ntop writes it, "::1" and
  // not "0:0:0:0:0:0:0:1", to match the kept certificate. A new certificate for the same key
  // leaves the pin as it was.
  if (!kept.certificate || NamesOf(kept.certificate.get()) != names) {
    kept.certificate = Certify(kept.key.get(), names);
    if (const std::error_code error = WriteAtomically(file, ToPem(kept))) throw std::system_error(error, file);
  }

  TlsIdentity identity;
  // The context takes its own references, so `kept` may free its own on return.
  if (SSL_CTX_use_certificate(identity.Context(), kept.certificate.get()) != 1 ||
      SSL_CTX_use_PrivateKey(identity.Context(), kept.key.get()) != 1 ||
      SSL_CTX_check_private_key(identity.Context()) != 1) {
    throw std::runtime_error(fmt::format("{} does not hold the certificate's key", file.string()));
  }
  return identity;
}

std::string TlsIdentity::KeyToPin() const {
  X509* certificate = SSL_CTX_get0_certificate(Context());
  // The 1 has the signature verified too, not just the names compared.
  if (X509_self_signed(certificate, 1) != 1) return {};

  unsigned char* key = nullptr;
  // With a null pointer passed in, OpenSSL allocates the buffer, which is why it is freed below.
  // The encoding holds the algorithm and the public key but nothing else of the certificate, so
  // new names or dates do not change the hash.
  const int size = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &key);
  if (size <= 0) throw std::runtime_error("Could not read the certificate's key");
  std::string hash(SHA256_DIGEST_LENGTH, '\0');
  SHA256(key, size, reinterpret_cast<unsigned char*>(hash.data()));
  OPENSSL_free(key);
  return protocol::ToHex(hash);
}

}  // namespace windup::server
