/*
 * Makes self-signed certificates with OpenSSL and carries them, with their keys, to PEM text and
 * back. MakeKey gives the key, Certify builds and signs a certificate for it, and ToPem and
 * FromPem convert the pair. NamesOf reads back the names that AddNames wrote, so a caller can tell
 * whether a kept certificate still fits. OpenSSL's failures become exceptions through Require, and
 * Owned frees what was made up to then.
 */
#include "server/backend/http/tls_certificate.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace windup::server {
namespace {

constexpr int kValidDays = 20 * 365;
constexpr int kSerialBits = 128;
constexpr char kIssuer[] = "Windup";

void FreeNames(GENERAL_NAMES* names) { GENERAL_NAMES_free(names); }

// An address in the text form of inet_ntop, or a DNS name.
std::string NameText(const GENERAL_NAME& name) {
  if (name.type == GEN_DNS) {
    const ASN1_IA5STRING* text = name.d.dNSName;
    return {reinterpret_cast<const char*>(ASN1_STRING_get0_data(text)), static_cast<size_t>(ASN1_STRING_length(text))};
  }
  if (name.type != GEN_IPADD) return {};
  const int length = ASN1_STRING_length(name.d.iPAddress);
  const int family = length == 4 ? AF_INET : length == 16 ? AF_INET6 : AF_UNSPEC;
  char text[INET6_ADDRSTRLEN] = "";
  if (family != AF_UNSPEC) inet_ntop(family, ASN1_STRING_get0_data(name.d.iPAddress), text, sizeof text);
  return text;
}

// The caller owns the result. Text that a2i_IPADDRESS can read as an IPv4 or IPv6 address becomes
// an address, and anything else a DNS name, because clients match the two kinds separately.
GENERAL_NAME* ToName(const std::string& text) {
  GENERAL_NAME* name = GENERAL_NAME_new();
  Require(name != nullptr, "name a certificate");
  if (ASN1_OCTET_STRING* address = a2i_IPADDRESS(text.c_str())) {
    // The "set0" calls hand the value over to the name, so it must not be freed separately
    // afterwards.
    GENERAL_NAME_set0_value(name, GEN_IPADD, address);
    return name;
  }
  ASN1_IA5STRING* host = ASN1_IA5STRING_new();
  if (!host || !ASN1_STRING_set(host, text.data(), static_cast<int>(text.size()))) {
    // These are plain pointers that no Owned holds yet, so they are freed by hand before Require
    // throws.
    ASN1_IA5STRING_free(host);
    GENERAL_NAME_free(name);
    Require(false, "name a certificate");
  }
  GENERAL_NAME_set0_value(name, GEN_DNS, host);
  return name;
}

void AddNames(X509* certificate, const std::set<std::string>& texts) {
  const Owned<GENERAL_NAMES> names(GENERAL_NAMES_new(), FreeNames);
  Require(names != nullptr, "name a certificate");
  for (const std::string& text : texts) {
    GENERAL_NAME* name = ToName(text);
    if (!sk_GENERAL_NAME_push(names.get(), name)) GENERAL_NAME_free(name);
  }
  // The extension is an encoded copy, so the names can be freed when this returns.
  Require(X509_add1_ext_i2d(certificate, NID_subject_alt_name, names.get(), 0, X509V3_ADD_DEFAULT) == 1,
          "name a certificate");
}

void SetRandomSerial(X509* certificate) {
  const Owned<BIGNUM> serial(BN_new(), BN_free);
  // BN_RAND_TOP_ONE sets the highest bit, so the number is never zero and has its full length.
  Require(serial && BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) &&
              BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)),
          "number a certificate");
}

}  // namespace

void Require(bool done, std::string_view what) {
  if (!done) throw std::runtime_error(fmt::format("Could not {}", what));
}

std::set<std::string> NamesOf(const X509* certificate) {
  const Owned<GENERAL_NAMES> names(
      static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr)), FreeNames);
  std::set<std::string> texts;
  // A certificate without the extension gives a null list and so an empty set.
  for (int i = 0; names && i < sk_GENERAL_NAME_num(names.get()); ++i) {
    texts.insert(NameText(*sk_GENERAL_NAME_value(names.get(), i)));
  }
  return texts;
}

Owned<EVP_PKEY> MakeKey() {
  Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Require(key != nullptr, "make a key");
  return key;
}

Owned<X509> Certify(EVP_PKEY* key, const std::set<std::string>& names) {
  Owned<X509> certificate(X509_new(), X509_free);
  X509* const c = certificate.get();
  const auto* issuer = reinterpret_cast<const unsigned char*>(kIssuer);
  // The subject is filled in first and then copied as the issuer; the two must be equal for the
  // certificate to count as self-signed.
  Require(c && X509_set_version(c, X509_VERSION_3) && X509_gmtime_adj(X509_getm_notBefore(c), 0) &&
              X509_time_adj_ex(X509_getm_notAfter(c), kValidDays, 0, nullptr) &&
              X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC, issuer, -1, -1, 0) &&
              X509_set_issuer_name(c, X509_get_subject_name(c)) && X509_set_pubkey(c, key),
          "make a certificate");
  SetRandomSerial(c);
  AddNames(c, names);
  // The signature covers everything set before, so it must come last: a later change to the
  // certificate would make it invalid.
  Require(X509_sign(c, key, EVP_sha256()) > 0, "sign a certificate");
  return certificate;
}

std::string ToPem(const KeyAndCertificate& identity) {
  const Owned<BIO> text(BIO_new(BIO_s_mem()), BIO_free_all);
  // No cipher is given, so the key is written without a passphrase.
  Require(text && PEM_write_bio_X509(text.get(), identity.certificate.get()) &&
              PEM_write_bio_PrivateKey(text.get(), identity.key.get(), nullptr, nullptr, 0, nullptr, nullptr),
          "write a certificate");
  char* data = nullptr;
  const long size = BIO_get_mem_data(text.get(), &data);
  // `data` points into the BIO's own buffer, so the text is copied before the BIO is freed.
  return std::string(data, size);
}

KeyAndCertificate FromPem(std::string_view text) {
  KeyAndCertificate identity;
  const Owned<BIO> bytes(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free_all);
  if (!bytes) return identity;
  // Both reads go on through the same BIO, so the order must be that of ToPem. Looking for the
  // certificate passes over other blocks, and a key that stands before it would not be found.
  identity.certificate.reset(PEM_read_bio_X509(bytes.get(), nullptr, nullptr, nullptr));
  identity.key.reset(PEM_read_bio_PrivateKey(bytes.get(), nullptr, nullptr, nullptr));
  return identity;
}

}  // namespace windup::server
