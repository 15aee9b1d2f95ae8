#pragma once

#include <filesystem>
#include <memory>

#include "protocol/backend/server_address.h"

namespace windup {

// The server that a game plays on when it is told of none. On the desktop it runs inside the game's process, on free
// loopback ports, with its accounts below the given data folder. In the browser it is the one that served the page.
class OwnServer {
 public:
  virtual ~OwnServer() = default;
  virtual protocol::ServerAddress Address() const = 0;
};

// Throws with a message for the player if it cannot start.
std::unique_ptr<OwnServer> StartOwnServer(const std::filesystem::path& dataFolder);

}  // namespace windup
