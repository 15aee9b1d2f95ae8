#pragma once

#include <vector>

#include "platform/world/object.h"

namespace windup::rails {

// A seat's way round a ring of points, the faster the lower it is.
struct CoasterRide {
  // One physics step. True when it has passed a point.
  bool Advance(Object& seat, const std::vector<Ref<Object>>& points);

  float speedFactor = 0.1f;
  float maxHeight = 27;
  int indexCurrent = 0;
  float elapsed = 0;  // towards the next point, 0 to 1
};

}  // namespace windup::rails
