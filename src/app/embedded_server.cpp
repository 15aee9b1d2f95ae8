/*
 * Sets up a server host for one local game. Port 0 leaves the choice to the system, so callers
 * learn the real ports from Address.
 */
#include "app/embedded_server.h"

namespace windup {
namespace {

constexpr int kHttpWorkers = 4;

}  // namespace

EmbeddedServer::EmbeddedServer(const std::filesystem::path& dataFolder)
    : host({.dataFolder = dataFolder / "server", .backendPort = 0, .relayPort = 0, .httpWorkers = kHttpWorkers}) {}

std::unique_ptr<OwnServer> StartOwnServer(const std::filesystem::path& dataFolder) {
  return std::make_unique<EmbeddedServer>(dataFolder);
}

}  // namespace windup
