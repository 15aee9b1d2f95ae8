#pragma once

#include <map>

#include "platform/world/component.h"
#include "platform/world/math.h"

namespace windup {

// Times how long each bot that its runtime drives stays in one spot during the battle while it lives and sees
// nobody to shoot at: a bot that does so for long is stuck.
class StandstillWatch : public Component {
 public:
  static constexpr float kSpotRadius = 3;  // units

  void OnUpdate() override;
  float Longest() const { return longest; }  // seconds

 private:
  struct Spot {
    Vec3 place;
    float since = 0;  // seconds of game time
  };

  std::map<int, Spot> spots;  // by player id
  float longest = 0;
};

}  // namespace windup
