#pragma once

#include <nlohmann/json.hpp>

#include "platform/world/component.h"

namespace windup {

class AIRobotController;

// Follows the match of its runtime for the figures that are the mode's own.
class ObjectiveWatch : public Component {
 public:
  void OnUpdate() override;
  nlohmann::ordered_json Describe() const;

 private:
  const AIRobotController* bombHolder = nullptr;
  int bombPickups = 0;
};

}  // namespace windup
