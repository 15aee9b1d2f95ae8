#pragma once

#include "content/home/home_scene.h"

namespace windup {

// The shop's screen and its dialogs. After the class chooser, whose classes it lists.
void AddShop(const HomeScene& scene);
void AddShopDialogs(const HomeScene& scene);
// The featured item on the main screen, which opens the shop on it.
void AddFeaturedItem(const HomeScene& scene);

}  // namespace windup
