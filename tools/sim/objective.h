#pragma once

#include <nlohmann/json.hpp>

#include "platform/world/component.h"

namespace windup {

// Follows the match of its runtime for the figures that are the mode's own.
class ObjectiveWatch : public Component {
 public:
  nlohmann::ordered_json Describe() const;
};

}  // namespace windup
