#include "server/relay/player_listener.h"

#include "protocol/relay/enet_transport.h"
#include "server/relay/combined_transport.h"

namespace windup::server {
namespace {

constexpr int kPortAttempts = 8;  // at a port number that is free for UDP, for one that is free for TCP too

}  // namespace

WebRelayListener ListenForPlayers(WebRelaySettings settings) {
  const bool anyPort = settings.port == 0;
  for (int attempt = 1;; ++attempt) {
    protocol::EnetListener udp = protocol::ListenOnUdp(settings.host, settings.port);
    settings.port = udp.port;
    try {
      WebRelayListener web = ListenForBrowsers(settings);
      std::vector<std::unique_ptr<protocol::Transport>> both;
      both.push_back(std::move(udp.transport));
      both.push_back(std::move(web.transport));
      return {std::make_unique<CombinedTransport>(std::move(both)), udp.port, std::move(web.traffic)};
    } catch (const std::runtime_error&) {
      if (!anyPort || attempt == kPortAttempts) throw;
      settings.port = 0;
    }
  }
}

}  // namespace windup::server
