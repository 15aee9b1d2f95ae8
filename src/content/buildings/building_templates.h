#pragma once

#include <vector>

#include "platform/world/template.h"

namespace windup {

// One for each `BuildKind`.
std::vector<Template> BuildingTemplates();

}  // namespace windup
