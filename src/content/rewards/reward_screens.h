#pragma once

#include "content/home/home_scene.h"

namespace windup {

// The reward wheel, the daily rewards and the crates, with the main screen's buttons that open them.
void AddRewardScreens(const HomeScene& scene);

void AddWheelScreen(const HomeScene& scene, Object& owner);
void AddDailyRewards(const HomeScene& scene, Object& owner);
void AddCrateScreen(const HomeScene& scene, Object& owner);

}  // namespace windup
