#pragma once

#include <vector>

#include "platform/world/template.h"

namespace windup {

// The nine heroes, by hero id.
std::vector<Template> HeroTemplates();

}  // namespace windup
