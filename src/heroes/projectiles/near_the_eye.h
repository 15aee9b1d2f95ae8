#pragma once

#include "platform/world/engine.h"

namespace windup {

// How an effect is drawn near the camera: from `fullSizeAt` units inward it shrinks with its distance, so that it
// keeps the size on the screen that it has there, down to `smallest` of its own size.
struct SizeNearTheEye {
  float fullSizeAt;  // units from the camera
  float smallest;
};

// A blast's burst reaches some 5 units across its middle.
inline constexpr SizeNearTheEye kBlastSize{.fullSizeAt = 14, .smallest = 0.1f};

// Scales the particles of the effect, and nothing else that it carries, such as the volume of a blast.
void ShrinkNearTheEye(Object& effect, SizeNearTheEye size);

}  // namespace windup
