#pragma once

#include <vector>

#include "platform/world/object.h"

namespace windup {

// Makes each object of the tree `own` a child of the first of the same name in `skeleton`, at its origin, and returns
// those that were moved. An object without a twin stays where it is.
std::vector<Ref<Object>> AttachToTwins(Object& own, Object& skeleton);

}  // namespace windup
