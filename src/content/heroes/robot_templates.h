#pragma once

#include <vector>

#include "platform/world/template.h"

namespace windup {

// The three shapes of robot in the co-op mode.
std::vector<Template> RobotTemplates();

}  // namespace windup
