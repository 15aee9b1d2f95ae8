#pragma once

#include <openssl/x509.h>

#include <memory>
#include <set>
#include <string>

// The backend's self-signed certificates.
namespace windup::server {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Throws std::runtime_error with "Could not " and what failed.
void Require(bool done, std::string_view what);

struct KeyAndCertificate {
  Owned<EVP_PKEY> key{nullptr, EVP_PKEY_free};
  Owned<X509> certificate{nullptr, X509_free};
};

// A new key on the curve P-256.
Owned<EVP_PKEY> MakeKey();
// Valid for twenty years, with a random serial number of 128 bits, naming the hosts and addresses.
Owned<X509> Certify(EVP_PKEY* key, const std::set<std::string>& names);
// The hosts and addresses that a certificate names, as Certify was given them.
std::set<std::string> NamesOf(const X509* certificate);

// The certificate, then the key. What cannot be read of them stays empty.
std::string ToPem(const KeyAndCertificate& identity);
KeyAndCertificate FromPem(std::string_view text);

}  // namespace windup::server
