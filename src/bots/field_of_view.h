#pragma once

#include "platform/world/engine.h"

namespace windup {

class Character;
class HealthController;

// A bot's eyes. Now and then it looks for one living enemy in plain sight.
class FieldOfView : public Component {
 public:
  Routine FindTargetsWithDelay(float delay);
  void FindVisibleTargets();
  // The enemy of the last scan if it still lives, or null.
  HealthController* LivingEnemy() const;

  float viewRadius = 0;
  float viewAngle = 0;  // degrees, the cone's full width
  LayerMask targetMask = 0;
  LayerMask obstacleMask = 0;

  Ref<Character> character;
  int team = 0;
  Ref<HealthController> enemy;  // the first that the last scan saw; a brain may put another in its place

 private:
  bool CanSee(const Object& target) const;
};

}  // namespace windup
