#pragma once

#include "content/ui/kit.h"
#include "frontend/home/home_manager.h"
#include "frontend/shop/shop_manager.h"

namespace windup {

class Camera;

// What the builders of the home scene's parts share. Each part has a file, and a line in `BuildHomeScene`.
struct HomeScene {
  HomeManager& home;
  ShopManager& shop;
  Camera& heroCamera;

  // The layers, from the bottom up. Each fills the screen.
  ui::Node main;     // the main screen, whose buttons are found by name: `scene.main["Play"]`
  ui::Node screens;  // whole screens that open from it
  ui::Node chooser;  // the class chooser
  ui::Node keys;     // the balances
  ui::Node dialogs;  // this and the next stay while the home screen's `selectionPanel` is hidden
  ui::Node notices;  // the two `ConfirmPanel`s
};

void BuildHomeScene();

// The stand with its hero, which a drag turns. Any screen may have one; the hero fills the height that it is given.
ui::Node AddHeroView(ui::Node parent, const HomeScene& scene);

}  // namespace windup
