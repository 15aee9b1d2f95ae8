#pragma once

#include <vector>

#include "platform/world/math.h"

namespace windup {

// A channel's values over one clip, joined by straight lines. Neighbouring rotations have the same sign.
struct Track {
  int channel = 0;
  std::vector<float> phases;  // ascending, 0 to 1; at least one
  std::vector<Vec4> values;

  Vec4 Sample(float phase) const;
};

}  // namespace windup
