#pragma once

#include <filesystem>
#include <memory>

#include "platform/backend/http_transport.h"
#include "platform/storage/key_ring.h"
#include "protocol/backend/server_address.h"
#include "protocol/relay/transport.h"

namespace windup {

// The ways out of the game that differ between the desktop and the browser: each build defines them for its own.

// Null where the platform has none. Each data folder has its own secrets.
std::unique_ptr<KeyRing> OpenKeyRing(const std::filesystem::path& dataFolder);
std::unique_ptr<HttpTransport> OpenBackendTransport(const protocol::ServerAddress& server);
// Of the relays that the backend names.
std::shared_ptr<protocol::Dialer> OpenRelayDialer(const protocol::ServerAddress& server);

}  // namespace windup
