#pragma once

#include <vector>

#include "platform/world/math.h"

namespace windup {

// A map as the sun sees it: a square grid that tells how far towards the sun the first surface lies.
struct ShadowMap {
  static constexpr int kSide = 256;

  Mat4 toGrid{1};              // from the world to (column, row, units towards the sun)
  std::vector<float> heights;  // kSide rows of kSide; empty: the sun shines everywhere

  // 0 in the shade to 1 in the sun, with a soft edge. Ask for a point in the air, such as a figure's chest.
  float Sunlight(Vec3 point) const;
};

}  // namespace windup
