#pragma once

#include "platform/world/object.h"

namespace windup {

// On a robot's root, next to its `Character`.
class RobotBot : public Component {
 public:
  Ref<Object> bombPos;  // where it carries the bomb
};

}  // namespace windup
