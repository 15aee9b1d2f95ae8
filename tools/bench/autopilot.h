#pragma once

#include <vector>

#include "platform/world/engine.h"

namespace windup {
class Character;
}

namespace windup::bench {

// Plays the local hero without a rest: it runs to the nearest enemy and fires at it, weaving from side to side. It is
// never short of health or ammunition.
class Autopilot : public Component {
 public:
  void OnUpdate() override;

  bool SeesEnemy() const { return seesEnemy; }

  bool alwaysFires = false;  // otherwise only at an enemy in sight

 private:
  Vec3 NextCorner(const Character& hero, Vec3 goal);

  std::vector<Vec3> route;  // the last corner first
  float nextPlan = 0;
  bool seesEnemy = false;
};

}  // namespace windup::bench
