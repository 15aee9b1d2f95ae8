#pragma once

#include "platform/world/engine.h"

namespace windup {

// On the first-person camera: every other figure that has come so close that the lens would be inside it, a teammate
// walking through the player or a bot standing on its spot, is left out of the picture until it steps away.
class FirstPersonClearance : public Component {
 public:
  void OnLateUpdate() override;
};

}  // namespace windup
