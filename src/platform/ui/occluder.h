#pragma once

#include "platform/ui/widget.h"

namespace windup {

// Promises that the widgets added to its object after it leave no pixel of the rectangle unpainted. While that covers
// the screen, the canvases and models below it are not drawn.
class Occluder : public Widget {
 public:
  void Paint(Painter& painter) override;
};

}  // namespace windup
