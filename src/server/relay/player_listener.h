#pragma once

#include "server/relay/web/web_relay_listener.h"

namespace windup::server {

// UDP for the desktop's game and, on the same port number over TCP, WebSocket for browsers, as one transport. With
// port 0 it takes a number that is free for both. Throws std::runtime_error when it cannot listen.
WebRelayListener ListenForPlayers(WebRelaySettings settings);

}  // namespace windup::server
