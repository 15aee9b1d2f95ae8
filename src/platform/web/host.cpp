/*
 * Supplies what the program needs of its host when that is a browser page. The server's address is
 * read from the page's own location, and its host and security then shape the HTTP transport and
 * the relay dialer. Visibility changes and frames arrive as browser callbacks, which reach the
 * program through two functions kept at file scope.
 */
#include "platform/host.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/web/browser_key_ring.h"
#include "platform/web/fetch_http_transport.h"
#include "platform/web/web_socket_dialer.h"

extern "C" {
int windup_page_has_touch_screen();
void windup_storage_persist();
}

namespace windup::host {
namespace {

constexpr int kHttpsPort = 443;
constexpr int kHttpPort = 80;

// clang-format off
EM_JS(int, windup_page_is_secure, (), { return location.protocol === 'https:'; });
EM_JS(int, windup_page_port, (), { return Number(location.port); });
EM_JS(void, windup_page_host, (char* out, int size), { stringToUTF8(location.hostname, out, size); });
// clang-format on

std::string PageHost() {
  constexpr int kLongestHostName = 253;
  // The extra byte is for the terminator, which stringToUTF8 counts within the size it is given.
  char host[kLongestHostName + 1] = {};
  windup_page_host(host, sizeof host);
  return host;
}

// These outlive the calls that set them, since the browser calls back later. Each holds one
// function, so setting another replaces the first.
std::function<void(bool)> pageShown;
std::function<FrameOutcome()> nextFrame;

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (pageShown) pageShown(!event->hidden);
  return EM_FALSE;
}

void RunFrame() {
  if (!nextFrame().goOn) emscripten_cancel_main_loop();
}

}  // namespace

std::optional<protocol::ServerAddress> PageServer() {
  const bool secure = windup_page_is_secure();
  const int port = windup_page_port();
  // A location that names no port gives an empty string, which Number turns into 0, so an https
  // page then yields 443.
  return protocol::ServerAddress{secure, PageHost(), port ? port : secure ? kHttpsPort : kHttpPort};
}

std::unique_ptr<HttpTransport> BackendTransport(const protocol::ServerAddress& server) {
  return std::make_unique<FetchHttpTransport>(server.host);
}

std::shared_ptr<protocol::Dialer> RelayDialer(const protocol::ServerAddress& server) {
  return std::make_shared<WebSocketDialer>(server.secure);
}

std::unique_ptr<KeyRing> OpenKeyRing(const std::filesystem::path&) { return std::make_unique<BrowserKeyRing>(); }

void KeepWrittenFiles() { windup_storage_persist(); }

bool HasTouchScreen() { return windup_page_has_touch_screen(); }

void WatchPage(std::function<void(bool)> shown) {
  pageShown = std::move(shown);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
}

// The browser calls a frame when it is about to paint. The caller goes no further, and its stack stays as it is.
void RunFrames(std::function<FrameOutcome()> frame) {
  nextFrame = std::move(frame);
  // Zero asks for the pace of requestAnimationFrame instead of a fixed rate. The frame has to be
  // stored before this call, which does not return.
  emscripten_set_main_loop(RunFrame, 0, EM_TRUE);
}

}  // namespace windup::host
