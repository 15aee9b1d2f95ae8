#pragma once

#include "bake/job.h"

namespace windup::bake {

// Bakes an SVG drawing of plain shapes to a picture of the size that it declares. `var(--NAME)` is a colour of the
// palette, and `data-outline="PIXELS"` on the root gives it the finish of a sticker.
void BakeDrawing(Job& job);

}  // namespace windup::bake
