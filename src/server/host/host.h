#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "protocol/backend/server_address.h"
#include "protocol/clock.h"
#include "server/backend/backend_service.h"
#include "server/backend/http/http_front.h"
#include "server/host/host_settings.h"

namespace windup::server {

// Runs the backend and the relay on real sockets and threads of their own, for as long as it lives.
class Host {
 public:
  // Throws with a message for the operator if either cannot start.
  explicit Host(HostSettings settings);

  // What players pass to `--server`. Nothing if only the relay runs.
  const std::optional<protocol::ServerAddress>& Address() const { return address; }
  // Whether the backend serves the browser's client at the root of that address.
  bool ServesBrowsers() const { return site != nullptr; }
  int RelayPort() const { return settings.relayPort; }

 private:
  void StartRelay();
  void StartBackend();
  std::optional<TlsIdentity> ChooseTls() const;
  std::shared_ptr<const Site> LoadSite(const BackendSettings& backend) const;

  HostSettings settings;
  std::optional<TlsIdentity> tls;  // of the backend, and of the relay's WebSocket
  SystemClock clock;
  std::jthread relayThread;
  std::unique_ptr<BackendService> backend;
  std::shared_ptr<const Site> site;
  std::unique_ptr<HttpFront> front;
  std::optional<protocol::ServerAddress> address;
};

}  // namespace windup::server
