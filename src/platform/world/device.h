#pragma once

#include <string>

#include "platform/world/signal.h"
#include "platform/world/system.h"

namespace windup {

// What the game knows of, and asks of, the machine that it runs on. The app's main loop carries out the requests.
class Device : public System {
 public:
  static constexpr int kHighestQuality = 2;

  bool touchScreen = false;    // the phone's controls are in use
  bool developerKeys = false;  // the test keys that kill heroes and drop ragdolls

  int qualityLevel = 1;  // 0 to `kHighestQuality`
  int targetFrameRate = 60;
  bool keepScreenAwake = false;
  bool quitRequested = false;

  // Opens an http or https address in the player's browser, and refuses any other.
  bool OpenUrl(const std::string& address);
  Signal<const std::string&> onOpenUrl;
};

}  // namespace windup
