#pragma once

#include "platform/ui/widget.h"

namespace windup {

// Fades, or switches off, everything on its object and below it.
class ControlGroup : public Widget {
 public:
  float opacity = 1;
  bool interactable = true;    // false: its controls do not answer
  bool blocksPointers = true;  // false: pointers pass through to what lies below

  void Restyle(Look& look) const override { look.tint.a *= opacity; }
};

}  // namespace windup
