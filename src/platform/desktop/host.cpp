/*
 * Gives the desktop's answers to what a game asks of its platform, with empty ones where only a
 * browser has work to do. `RunFrames` drives the game on the calling thread and returns once a
 * frame says to stop.
 */
#include "platform/host.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/backend/curl_http_transport.h"
#include "platform/storage/desktop_key_ring.h"
#include "protocol/clock.h"
#include "protocol/relay/enet_transport.h"

namespace windup::host {

std::optional<protocol::ServerAddress> PageServer() { return std::nullopt; }

std::unique_ptr<HttpTransport> BackendTransport(const protocol::ServerAddress& server) {
  return std::make_unique<CurlHttpTransport>(server);
}

std::shared_ptr<protocol::Dialer> RelayDialer(const protocol::ServerAddress&) {
  return std::make_shared<protocol::EnetDialer>();
}

std::unique_ptr<KeyRing> OpenKeyRing(const std::filesystem::path& dataFolder) {
  return DesktopKeyRing::Open(dataFolder);
}

void KeepWrittenFiles() {}

// Touch pads are touch devices too, but not direct ones.
bool HasTouchScreen() {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    const SDL_TouchID device = SDL_GetTouchDevice(i);
    // `SDL_MOUSE_TOUCHID` stands for touches that SDL makes up from the mouse.
    if (device != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT) return true;
  }
  return false;
}

void WatchPage(std::function<void(bool)>) {}

// A late frame is not made up for.
void RunFrames(std::function<FrameOutcome()> frame) {
  const SystemClock clock;
  double due = clock.Seconds();
  for (FrameOutcome outcome = frame(); outcome.goOn; outcome = frame()) {
    // At 50 frames per second, 10.00 s is followed by 10.02 s. If the frame runs until 10.05 s,
    // the next starts then and the schedule goes on from there.
    due = std::max(due + 1.0 / outcome.framesPerSecond, clock.Seconds());
    std::this_thread::sleep_for(std::chrono::duration<double>(due - clock.Seconds()));
  }
}

}  // namespace windup::host
