/*
 * Builds the three reward screens, whose managers share one "Rewards" object.
 */
#include "content/rewards/reward_screens.h"

namespace windup {

void AddRewardScreens(const HomeScene& scene) {
  Object& owner = NewObject("Rewards");
  AddCrateScreen(scene, owner);
  AddWheelScreen(scene, owner);
  AddDailyRewards(scene, owner);
}

}  // namespace windup
