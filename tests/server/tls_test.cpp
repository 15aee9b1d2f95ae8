/*
 * Starts real backends with TLS on and connects to them over loopback with OpenSSL, to check which
 * versions and ciphers they agree to and what certificate they present. ShakeHands makes one
 * connection and returns what was negotiated, which the tests compare with their expectations. The
 * fixture gives each test a folder of its own, where the backend finds tls.pem, so a second start
 * on the same folder shows what outlives a restart.
 */
#include <arpa/inet.h>
#include <openssl/bn.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "protocol/atomic_file.h"
#include "server/backend/http/tls_certificate.h"
#include "support/folders.h"
#include "support/server_process.h"

namespace windup::test {
namespace {

using server::NamesOf;
using server::Owned;
using testing::ElementsAre;

// What a client that offers only some versions and ciphers gets from the backend; nothing if it refuses them.
struct Handshake {
  std::string version;
  std::string cipher;
  // The initializer supplies the deleter, so that a Handshake can be built from the two strings
  // alone and given its certificate afterwards.
  Owned<X509> certificate{nullptr, X509_free};
};

// `version` 0 offers TLS 1.2 and 1.3; `ciphers` are TLS 1.2's list, or TLS 1.3's for that version alone.
std::optional<Handshake> ShakeHands(int port, int version, const char* ciphers = nullptr) {
  // A client context does not verify its peer by default, so the handshake goes through whatever
  // the certificate says, and the tests inspect it themselves.
  const Owned<SSL_CTX> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  // The same value at both ends pins the client to one version, while 0 lifts the limit.
  SSL_CTX_set_min_proto_version(context.get(), version);
  SSL_CTX_set_max_proto_version(context.get(), version);
  // OpenSSL keeps TLS 1.3's suites apart from the older cipher list, so each version needs its own
  // call.
  if (ciphers && version == TLS1_3_VERSION) EXPECT_EQ(SSL_CTX_set_ciphersuites(context.get(), ciphers), 1);
  if (ciphers && version != TLS1_3_VERSION) EXPECT_EQ(SSL_CTX_set_cipher_list(context.get(), ciphers), 1);

  const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in target{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
  const Owned<SSL> ssl(SSL_new(context.get()), SSL_free);
  SSL_set_fd(ssl.get(), descriptor);
  std::optional<Handshake> agreed;
  if (SSL_connect(ssl.get()) == 1) {
    agreed.emplace(SSL_get_version(ssl.get()), SSL_get_cipher_name(ssl.get()));
    // The "get1" call hands over a reference, which the owner frees; the certificate thus outlives
    // the connection.
    agreed->certificate.reset(SSL_get1_peer_certificate(ssl.get()));
    SSL_shutdown(ssl.get());
  }
  // SSL_set_fd leaves the descriptor to its caller, so it is closed here whether the backend
  // agreed or refused.
  close(descriptor);
  return agreed;
}

std::string Serial(const X509* certificate) {
  const Owned<BIGNUM> number(ASN1_INTEGER_to_BN(X509_get0_serialNumber(certificate), nullptr), BN_free);
  char* hex = BN_bn2hex(number.get());
  std::string text = hex;
  // The digits come from OpenSSL's allocator and must go back to it, hence the copy into `text`
  // first.
  OPENSSL_free(hex);
  return text;
}

class TlsTest : public testing::Test {
 protected:
  Handshake Shake(const ServerProcess& server) {
    std::optional<Handshake> agreed = ShakeHands(server.Address().port, 0);
    if (!agreed) throw std::runtime_error("The backend refused a plain client");
    return std::move(*agreed);
  }

  TempFolder folder;
};

TEST_F(TlsTest, OnlyAuthenticatedCiphersWithForwardSecrecyAreOfferedInTheBackendsOrder) {
  const ServerProcess server(folder.Path(), {"--tls"});
  const int port = server.Address().port;
  struct Case {
    int version;
    const char* offered;
    const char* agreed;  // null if refused
  };
  // Where the client puts ChaCha20 first and still gets AES-256, the backend's order has decided.
  // Offering ChaCha20 alone then shows that it is accepted, only ranked lower. The last two cases
  // offer nothing but CBC ciphers, which are not authenticated ones, and must be refused.
  const Case cases[] = {
      {0, nullptr, "TLS_AES_128_GCM_SHA256"},
      {TLS1_3_VERSION, "TLS_CHACHA20_POLY1305_SHA256:TLS_AES_256_GCM_SHA384", "TLS_AES_256_GCM_SHA384"},
      {TLS1_3_VERSION, "TLS_CHACHA20_POLY1305_SHA256", "TLS_CHACHA20_POLY1305_SHA256"},
      {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-ECDSA-AES256-GCM-SHA384", "ECDHE-ECDSA-AES256-GCM-SHA384"},
      {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305", "ECDHE-ECDSA-CHACHA20-POLY1305"},
      {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA256:ECDHE-ECDSA-AES256-SHA", nullptr},
      {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA384", nullptr},
  };
  for (const auto& [version, offered, agreed] : cases) {
    const std::optional<Handshake> handshake = ShakeHands(port, version, offered);
    EXPECT_EQ(handshake ? handshake->cipher : "refused", agreed ? agreed : "refused") << (offered ? offered : "");
    if (handshake) EXPECT_EQ(handshake->version, version == TLS1_2_VERSION ? "TLSv1.2" : "TLSv1.3");
  }
}

TEST_F(TlsTest, TheCertificateNamesTheBackendAndHasALongRandomSerial) {
  const ServerProcess server(folder.Path(), {"--tls", "--public-host=play.example"});
  const Handshake first = Shake(server);
  EXPECT_EQ(X509_get_version(first.certificate.get()), X509_VERSION_3);
  EXPECT_THAT(NamesOf(first.certificate.get()), ElementsAre("127.0.0.1", "play.example"));
  // BN_bn2hex writes two digits a byte and skips leading zero bytes, so 32 digits mean 16 bytes,
  // the first of them not zero.
  EXPECT_EQ(Serial(first.certificate.get()).size(), 32);

  // A folder of its own keeps this backend from finding the first one's tls.pem; with equal
  // options, only the serial's randomness is left to tell the two apart.
  TempFolder another;
  const ServerProcess other(another.Path(), {"--tls", "--public-host=play.example"});
  EXPECT_NE(Serial(Shake(other).certificate.get()), Serial(first.certificate.get()));
}

// The server that made this file printed this line.
constexpr char kUnnamedFile[] = "server/cases/unnamed_tls.pem";
// Belongs to the key in that file, so the two can only be replaced together.
constexpr char kUnnamedKey[] = "c588bdabfbda3626623fcc42484e992c6a7aab31e4c212379d4ffdd6d7bf450d";

TEST_F(TlsTest, AnOldCertificateWithoutNamesIsMadeAnewForTheSameKey) {
  std::filesystem::copy_file(SourceFolder() / "tests" / kUnnamedFile, folder / "tls.pem");
  std::string serial;
  {
    // The block ends the first backend before the next one starts on the same folder.
    const ServerProcess server(folder.Path(), {"--tls"});
    EXPECT_EQ(server.Address().pinnedKey, kUnnamedKey);
    const Handshake handshake = Shake(server);
    EXPECT_THAT(NamesOf(handshake.certificate.get()), ElementsAre("127.0.0.1"));
    serial = Serial(handshake.certificate.get());
  }
  const ServerProcess again(folder.Path(), {"--tls"});
  EXPECT_EQ(again.Address().pinnedKey, kUnnamedKey);
  // Serials are random, so an equal one means that the certificate was read back and not made
  // again.
  EXPECT_EQ(Serial(Shake(again).certificate.get()), serial) << "a certificate that names the backend is kept";
}

TEST_F(TlsTest, ADamagedFileStopsTheStart) {
  const std::string damaged = "-----BEGIN CERTIFICATE-----\nnonsense\n";
  ASSERT_FALSE(WriteAtomically(folder / "tls.pem", damaged));
  ServerProcess server(folder.Path(), {"--tls"});
  EXPECT_GT(server.Stop(0), 0);
  EXPECT_THAT(server.Output(), testing::HasSubstr("tls.pem is damaged"));
  // Compared byte for byte: a backend that put a fresh certificate in place of the damaged one
  // would fail here.
  EXPECT_EQ(ReadWholeFile(folder / "tls.pem"), damaged);
}

}  // namespace
}  // namespace windup::test
