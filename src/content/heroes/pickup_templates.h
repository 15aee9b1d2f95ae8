#pragma once

#include <vector>

#include "platform/world/template.h"

namespace windup {

// What dying heroes drop.
std::vector<Template> PickupTemplates();

}  // namespace windup
