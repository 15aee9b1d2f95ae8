#pragma once

#include <vector>

#include "platform/world/template.h"

namespace windup {

// The brains' objects, one for each mode.
std::vector<Template> BotTemplates();

}  // namespace windup
