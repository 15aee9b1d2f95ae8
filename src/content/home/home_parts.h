#pragma once

#include "content/home/home_scene.h"

namespace windup {

Camera& AddHeroStand(HomeManager& home);
// A hero view that stays on the playroom's rug whatever the screen's shape.
void AddHeroOnRug(ui::Node screen, const HomeScene& scene);
void AddMainScreen(const HomeScene& scene);
void AddBalances(const HomeScene& scene);
// Also fills the shop's `heroShops`.
void AddClassChooser(const HomeScene& scene);
void AddFirstTimePicker(const HomeScene& scene);
void AddSmallPanels(const HomeScene& scene);
void AddConfirmPanels(const HomeScene& scene);

}  // namespace windup
