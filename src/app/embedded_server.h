#pragma once

#include <filesystem>

#include "protocol/backend/server_address.h"
#include "server/host/host.h"

namespace windup {

// The backend and the relay inside the game's own process, on free loopback ports, for playing without a server.
class EmbeddedServer {
 public:
  // Keeps its accounts below the game's data folder. Throws with a message for the player if it cannot start.
  explicit EmbeddedServer(const std::filesystem::path& dataFolder);

  const protocol::ServerAddress& Address() const { return *host.Address(); }

 private:
  server::Host host;
};

}  // namespace windup
