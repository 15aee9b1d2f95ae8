#pragma once

#include "platform/world/component.h"

namespace windup {

// Passes on the duties of a player who leaves the room.
class ArenaNetworkManager : public Component {
 public:
  void OnCreate() override;
};

}  // namespace windup
