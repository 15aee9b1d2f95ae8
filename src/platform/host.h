#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/backend/http_transport.h"
#include "platform/storage/key_ring.h"
#include "protocol/backend/server_address.h"
#include "protocol/relay/transport.h"

// What the desktop and the browser do differently, for the code that assembles a game. Each defines these in a file of
// its own: desktop/host.cpp or web/host.cpp.
namespace windup::host {

// The server of the page that the game runs in; none on the desktop.
std::optional<protocol::ServerAddress> PageServer();

std::unique_ptr<HttpTransport> BackendTransport(const protocol::ServerAddress& server);
std::shared_ptr<protocol::Dialer> RelayDialer(const protocol::ServerAddress& server);
// Where the saved password goes rather than a file of `dataFolder`; null where there is no such store.
std::unique_ptr<KeyRing> OpenKeyRing(const std::filesystem::path& dataFolder);
// Makes the files just written in the data folder last; in a browser they would otherwise go with the page.
void KeepWrittenFiles();

// Once the window is open.
bool HasTouchScreen();
// Calls `shown` as soon as the page is hidden or shown again, even between frames; the desktop's window says so in its
// events instead.
void WatchPage(std::function<void(bool shown)> shown);

struct FrameOutcome {
  bool goOn;
  int framesPerSecond;  // at most
};
// Runs `frame` until it says to stop: on the desktop before this returns, in a browser once an animation frame for as
// long as the page is open. Whatever `frame` refers to must stay.
void RunFrames(std::function<FrameOutcome()> frame);

}  // namespace windup::host
