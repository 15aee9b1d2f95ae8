#include "server/backend/http/tls_identity.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <stdexcept>

#include "protocol/atomic_file.h"
#include "protocol/secrets.h"

namespace windup::server {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr int kValidDays = 20 * 365;

// The key and a certificate that it signed, in PEM form.
std::string MakeSelfSigned() {
  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const Owned<X509> certificate(X509_new(), X509_free);
  const Owned<BIO> text(BIO_new(BIO_s_mem()), BIO_free_all);
  X509* const c = certificate.get();
  const auto* name = reinterpret_cast<const unsigned char*>("Windup");

  const bool made = key && c && text && ASN1_INTEGER_set(X509_get_serialNumber(c), 1) &&
                    X509_gmtime_adj(X509_getm_notBefore(c), 0) &&
                    X509_time_adj_ex(X509_getm_notAfter(c), kValidDays, 0, nullptr) &&
                    X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC, name, -1, -1, 0) &&
                    X509_set_issuer_name(c, X509_get_subject_name(c)) && X509_set_pubkey(c, key.get()) &&
                    X509_sign(c, key.get(), EVP_sha256()) && PEM_write_bio_X509(text.get(), c) &&
                    PEM_write_bio_PrivateKey(text.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  if (!made) throw std::runtime_error("Could not make a certificate");

  char* data = nullptr;
  const long size = BIO_get_mem_data(text.get(), &data);
  return std::string(data, size);
}

}  // namespace

TlsIdentity::TlsIdentity(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile)
    : context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
  if (!context || SSL_CTX_use_certificate_chain_file(Context(), certificateFile.c_str()) != 1) {
    throw std::runtime_error(fmt::format("{} holds no certificate", certificateFile.string()));
  }
  if (SSL_CTX_use_PrivateKey_file(Context(), keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(Context()) != 1) {
    throw std::runtime_error(fmt::format("{} does not hold the certificate's key", keyFile.string()));
  }
  SSL_CTX_set_min_proto_version(Context(), TLS1_2_VERSION);
  SSL_CTX_set_options(Context(), SSL_OP_NO_RENEGOTIATION);
}

TlsIdentity TlsIdentity::SelfSigned(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "tls.pem";
  if (!std::filesystem::exists(file)) {
    if (const std::error_code error = WriteAtomically(file, MakeSelfSigned())) throw std::system_error(error, file);
  }
  return TlsIdentity(file, file);
}

std::string TlsIdentity::KeyToPin() const {
  X509* certificate = SSL_CTX_get0_certificate(Context());
  if (X509_self_signed(certificate, 1) != 1) return {};

  unsigned char* key = nullptr;
  const int size = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &key);
  if (size <= 0) throw std::runtime_error("Could not read the certificate's key");
  std::string hash(SHA256_DIGEST_LENGTH, '\0');
  SHA256(key, size, reinterpret_cast<unsigned char*>(hash.data()));
  OPENSSL_free(key);
  return protocol::ToHex(hash);
}

}  // namespace windup::server
