#pragma once

#include "platform/ui/widget.h"

namespace windup {

// A little motion that plays whenever its object is shown. It changes only how the object is drawn, so it costs nothing
// where nothing is drawn, and a control can be pressed while it plays.
class Flourish : public Widget {
 public:
  enum class Kind {
    Pop,     // springs in, once
    FadeIn,  // once
    Pulse,
    Bob,
    Wiggle,  // a short shake now and then
    Spin,
    SlowSpin,
  };

  // `delay` is in real seconds.
  explicit Flourish(Kind kind, float delay = 0) : kind(kind), delay(delay) {}

  void Replay();

  void OnEnable() override { Replay(); }
  void Restyle(Look& look) const override;

 private:
  Kind kind;
  float delay;
  float startTime = 0;
};

}  // namespace windup
