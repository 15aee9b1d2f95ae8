#pragma once

#include "platform/world/component.h"

namespace windup {

// Something that walks without an agent, such as a player's hero: the agents that go round obstacles give it the same
// room as each other.
class NavObstacle : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace windup
