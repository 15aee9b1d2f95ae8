#pragma once

#include "platform/world/component.h"

namespace windup {

class RenderQueue;

// A component that can be seen while it is live. The renderer finds it by walking the shown objects, so it costs
// nothing in a runtime that draws no frames.
class Drawable : public Component {
 public:
  virtual void Submit(RenderQueue& queue) = 0;
};

}  // namespace windup
