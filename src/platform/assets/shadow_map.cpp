/*
 * Finds a point's place in the sun's height grid and blends the shade of the four cells around it.
 */
#include "platform/assets/shadow_map.h"

#include <algorithm>

namespace windup {

float ShadowMap::Sunlight(Vec3 point) const {
  constexpr float kSoftDepth = 1;  // units behind a surface at which its shade is full
  const Vec3 cell(toGrid * glm::vec4(point, 1));
  // The last column and row are left out, since the blend also reads the next cell.
  const bool onGrid = cell.x >= 0 && cell.y >= 0 && cell.x < kSide - 1 && cell.y < kSide - 1;
  if (heights.empty() || !onGrid) return 1;

  const int column = static_cast<int>(cell.x);
  const int row = static_cast<int>(cell.y);
  const auto lit = [&](int dx, int dy) {
    // A surface 0.25 units nearer the sun than the point leaves 0.75 of the light.
    const float behind = heights[(row + dy) * kSide + column + dx] - cell.z;
    return 1 - std::clamp(behind / kSoftDepth, 0.f, 1.f);
  };
  const float across = cell.x - column;
  return glm::mix(glm::mix(lit(0, 0), lit(1, 0), across), glm::mix(lit(0, 1), lit(1, 1), across), cell.y - row);
}

}  // namespace windup
