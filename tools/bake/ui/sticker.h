#pragma once

#include <vector>

#include "platform/world/math.h"

namespace windup::bake {

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<Color> colors;  // straight alpha, top row first

  // Clear outside.
  Color At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? Color(0) : colors[y * width + x];
  }
};

// The finish that all icons share: lit along the top, shaded along the bottom, and set in an outline that is heavier
// below. The outline's width is in pixels.
Raster AsSticker(const Raster& drawing, float outline, Color ink);

}  // namespace windup::bake
