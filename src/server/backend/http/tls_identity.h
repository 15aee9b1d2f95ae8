#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

struct ssl_ctx_st;

namespace windup::server {

// The certificate and key with which the backend speaks TLS. Whatever makes one throws std::runtime_error.
// Every identity offers TLS 1.3, and in TLS 1.2 only ECDHE with AES-GCM or ChaCha20-Poly1305, in its own order.
class TlsIdentity {
 public:
  // From PEM files; the certificate file may hold a chain.
  TlsIdentity(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);
  // The self-signed identity kept in `folder`, for host names and addresses. Its key is made at the first call and
  // kept; its certificate is made anew for the same key whenever it does not name exactly these.
  static TlsIdentity SelfSigned(const std::filesystem::path& folder, const std::set<std::string>& names);

  // What clients must pin: the SHA-256 of the public key in hex. Empty if an authority signed the certificate.
  std::string KeyToPin() const;

  ssl_ctx_st* Context() const { return context.get(); }

 private:
  TlsIdentity();

  std::shared_ptr<ssl_ctx_st> context;
};

}  // namespace windup::server
