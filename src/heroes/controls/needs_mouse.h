#pragma once

#include "platform/world/engine.h"

namespace windup {

// Add it to a panel of the match: while that is shown, the mouse is free to press its buttons and neither looks nor
// fires. A panel takes keys through its controls' `shortcut`s, which win over those of the controls below it.
class NeedsMouse : public Component {
 public:
  static bool Any() { return Current<Tally>().shown > 0; }

  void OnEnable() override { ++Current<Tally>().shown; }
  void OnDisable() override { --Current<Tally>().shown; }

 private:
  struct Tally : System {
    int shown = 0;
  };
};

}  // namespace windup
