#pragma once

#include "platform/world/engine.h"

namespace windup {

// The point. On the master client it gives itself to a team that stands on it alone.
class KothPointController : public Component {
 public:
  void OnStart() override { StartRoutine(Scan()); }
  void FindVisibleTargets();

  float viewRadius = 0;
  LayerMask targetMask = 0;

 private:
  Routine Scan();
};

}  // namespace windup
