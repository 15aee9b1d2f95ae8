#pragma once

#include <filesystem>

#include "platform/backend/own_server.h"
#include "server/host/host.h"

namespace windup {

// The backend and the relay inside the game's own process, on free loopback ports, for playing without a server.
class EmbeddedServer final : public OwnServer {
 public:
  // Keeps its accounts below the game's data folder. Throws with a message for the player if it cannot start.
  explicit EmbeddedServer(const std::filesystem::path& dataFolder);

  protocol::ServerAddress Address() const override { return *host.Address(); }

 private:
  server::Host host;
};

}  // namespace windup
