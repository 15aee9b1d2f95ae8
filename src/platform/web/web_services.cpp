#include "platform/backend/platform_services.h"
#include "platform/web/browser_key_ring.h"
#include "platform/web/fetch_http_transport.h"
#include "platform/web/web_socket_dialer.h"

namespace windup {

// IndexedDB keeps one store for each origin, and so for each server.
std::unique_ptr<KeyRing> OpenKeyRing(const std::filesystem::path&) { return std::make_unique<BrowserKeyRing>(); }

std::unique_ptr<HttpTransport> OpenBackendTransport(const protocol::ServerAddress& server) {
  return std::make_unique<FetchHttpTransport>(server.host);
}

// The relay speaks TLS where the backend does.
std::shared_ptr<protocol::Dialer> OpenRelayDialer(const protocol::ServerAddress& server) {
  return std::make_shared<WebSocketDialer>(server.secure);
}

}  // namespace windup
