#pragma once

#include "platform/ui/widget.h"

namespace windup {

struct Pointer {
  int id = 0;
  Vec2 position{0};  // canvas units from the screen's bottom left corner
  Vec2 delta{0};     // since its last event
  Vec2 pressPosition{0};
  // At the release: it did not lift, but the target was hidden, the window lost the focus or a list began to scroll.
  bool cancelled = false;
};

// A component that hears of the pointer that goes down on its object's rectangle; it needs no image for that. It keeps
// that pointer until the release, wherever it goes, and takes no second one meanwhile. Every press has its release.
class PointerTarget : public Widget {
 public:
  virtual void OnPointerDown(const Pointer& /*pointer*/) {}
  virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
  virtual void OnPointerUp(const Pointer& /*pointer*/) {}

  // False: it swallows pointers and does not hear of them.
  virtual bool IsUsable() const;
  // Inside a scrolling list, whether a drag is left to the list.
  virtual bool YieldsToScrolling() const { return true; }
};

}  // namespace windup
