#include <emscripten/emscripten.h>

#include <array>

#include "platform/backend/own_server.h"

namespace windup {
namespace {

constexpr int kLongestHostName = 253;

// Whether the page came over TLS, its host and its port, the default one of its scheme where it names none.
EM_JS(int, windup_page_is_secure, (), { return location.protocol == 'https:' ? 1 : 0; });
EM_JS(void, windup_page_host, (char* out, int size), { stringToUTF8(location.hostname, out, size); });
EM_JS(int, windup_page_port, (),
      { return location.port ? Number(location.port) : (location.protocol == 'https:' ? 443 : 80); });

class PageServer final : public OwnServer {
 public:
  PageServer() {
    address.secure = windup_page_is_secure() != 0;
    std::array<char, kLongestHostName + 1> host{};
    windup_page_host(host.data(), host.size());
    address.host = host.data();
    address.port = windup_page_port();
  }

  protocol::ServerAddress Address() const override { return address; }

 private:
  protocol::ServerAddress address;
};

}  // namespace

// The page is served at the backend's root, so the backend is the page's own origin, and the browser checks its
// certificate.
std::unique_ptr<OwnServer> StartOwnServer(const std::filesystem::path&) { return std::make_unique<PageServer>(); }

}  // namespace windup
