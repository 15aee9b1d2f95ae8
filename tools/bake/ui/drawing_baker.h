#pragma once

#include "bake/job.h"

namespace windup::bake {

// Bakes an SVG drawing of plain shapes to a picture of the size that it declares. `var(--NAME)` is a colour of the
// palette. On the root, `data-outline="PIXELS"` gives it the finish of a sticker, and `data-blur="PIXELS"` a soft
// focus.
void BakeDrawing(Job& job);

}  // namespace windup::bake
