#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/quick_match.h"
#include "platform/audio/speakers.h"
#include "platform/backend/http_transport.h"
#include "platform/storage/key_ring.h"
#include "platform/world/runtime.h"
#include "protocol/relay/transport.h"

namespace windup {

// What a client is given of the world outside. Whatever is left empty is not installed, so a test may add its own.
struct ClientSetup {
  RuntimeSettings runtime;
  std::filesystem::path dataFolder;  // of preferences and secrets; without one they are kept in memory
  std::unique_ptr<KeyRing> keyRing;
  std::unique_ptr<HttpTransport> backend;
  std::shared_ptr<protocol::Dialer> relay;
  std::unique_ptr<Speakers> speakers;
  bool touchScreen = false;
  bool developerKeys = false;
};

// One whole game in one runtime, as the program, the tests and the simulator all run it: make it, `Start` it, and step
// its runtime.
class Client {
 public:
  Client(const Clock& clock, ClientSetup setup);

  // In the start-up scene, or straight in a match.
  void Start(const std::optional<QuickMatch::Plan>& launch = std::nullopt);

  Runtime runtime;
};

}  // namespace windup
