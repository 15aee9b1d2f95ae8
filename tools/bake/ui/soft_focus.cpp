/*
 * Blurs with a tent-shaped weight, first along the rows and then along the columns, which needs
 * far fewer samples than a square window.
 */
#include "bake/ui/soft_focus.h"

#include <algorithm>
#include <cstdlib>

namespace windup::bake {
namespace {

Raster Smeared(const Raster& source, int radius, glm::ivec2 direction) {
  // The sum of the weights: for a radius of 2, 1 + 2 + 3 + 2 + 1 = 9.
  const float totalWeight = (radius + 1) * (radius + 1);
  Raster result{source.width, source.height};
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      Color sum(0);
      for (int step = -radius; step <= radius; ++step) {
        const float weight = radius + 1 - std::abs(step);
        // Repeats the border pixels, as the clear colour outside would fade them.
        sum += weight * source.At(std::clamp(x + step * direction.x, 0, source.width - 1),
                                  std::clamp(y + step * direction.y, 0, source.height - 1));
      }
      result.colors.push_back(sum / totalWeight);
    }
  }
  return result;
}

}  // namespace

Raster InSoftFocus(const Raster& drawing, int radius) {
  return Smeared(Smeared(drawing, radius, {1, 0}), radius, {0, 1});
}

}  // namespace windup::bake
