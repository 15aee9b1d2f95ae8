#pragma once

#include <filesystem>
#include <memory>
#include <string>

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

// Where a client begins.
struct Launch {
  std::string match;  // the name of a match scene; empty: the start-up scene
  std::string hero;   // to play in that match
};

// One whole game in one runtime, as the program, the tests and the simulator all run it: make it, `Start` it, and step
// its runtime.
class Client {
 public:
  Client(const Clock& clock, ClientSetup setup);

  // Throws std::invalid_argument, with a message for the player, if there is no such match.
  void Start(const Launch& launch = {});

  Runtime runtime;
};

}  // namespace windup
