#pragma once

#include "platform/render/drawable.h"

namespace windup {

// Turns its object as the camera is turned, just before it is drawn, so that what is below it faces the screen.
class Billboard : public Drawable {
 public:
  void Submit(RenderQueue& queue) override;
};

}  // namespace windup
