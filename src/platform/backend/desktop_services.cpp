/*
 * Builds the desktop's key ring, backend transport and relay dialer, each in a function of its own
 * with no shared state.
 */
#include "platform/backend/curl_http_transport.h"
#include "platform/backend/platform_services.h"
#include "protocol/relay/enet_transport.h"

namespace windup {

std::unique_ptr<KeyRing> OpenKeyRing(const std::filesystem::path& dataFolder) { return KeyRing::OfDesktop(dataFolder); }

std::unique_ptr<HttpTransport> OpenBackendTransport(const protocol::ServerAddress& server) {
  return std::make_unique<CurlHttpTransport>(server);
}

// The address goes unused, as `EnetDialer` is made without one.
std::shared_ptr<protocol::Dialer> OpenRelayDialer(const protocol::ServerAddress&) {
  return std::make_shared<protocol::EnetDialer>();
}

}  // namespace windup
