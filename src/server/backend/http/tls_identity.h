#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct ssl_ctx_st;

namespace windup::server {

// The certificate and key with which the backend speaks TLS. Whatever makes one throws std::runtime_error.
class TlsIdentity {
 public:
  // From PEM files; the certificate file may hold a chain.
  TlsIdentity(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);
  // The self-signed identity kept in `folder`, made at the first call.
  static TlsIdentity SelfSigned(const std::filesystem::path& folder);

  // What clients must pin: the SHA-256 of the public key in hex. Empty if an authority signed the certificate.
  std::string KeyToPin() const;

  ssl_ctx_st* Context() const { return context.get(); }

 private:
  std::shared_ptr<ssl_ctx_st> context;
};

}  // namespace windup::server
