#pragma once

#include "bake/ui/sticker.h"

namespace windup::bake {

// Blurs an opaque drawing, so that it recedes behind what stands before it. The radius is in pixels.
Raster InSoftFocus(const Raster& drawing, int radius);

}  // namespace windup::bake
