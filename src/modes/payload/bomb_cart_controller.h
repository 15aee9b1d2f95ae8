#pragma once

#include <vector>

#include "platform/world/engine.h"

namespace windup {

class Character;
class CoasterfollowerAdv;

// On the cart. On the master client it looks now and then who is near, and sets the speed: up to three attackers push,
// and one defender holds it.
class BombCartController : public Component {
 public:
  void OnStart() override;

  void FindVisibleTargets();
  void UpdateSpeed();

  Ref<CoasterfollowerAdv> coasterfollowerAdv;
  float speedBase = 0.02f;  // units per physics step, for each pusher
  float viewRadius = 0;
  LayerMask targetMask = 0;

  // As the last scan found them.
  std::vector<Ref<Character>> blueTeam;
  std::vector<Ref<Character>> redTeam;

 private:
  Routine Scan();
};

}  // namespace windup
