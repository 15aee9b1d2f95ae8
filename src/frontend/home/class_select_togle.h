#pragma once

#include <array>

#include "core/teams.h"
#include "frontend/home/hero_shop.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The toggle of one class, on the same object as its `HeroShop` and `Toggle`.
class ClassSelectTogle : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;

  void OnSelect(bool state);

  Ref<Image> classOn;
  Ref<Image> bgr;  // shown while it is off
  PerTeam<Sprite> classTeams;
  Ref<Text> txtIndex;
  std::array<Color, 2> colorIndex{kWhite, kWhite};  // off, on

 private:
  Ref<HeroShop> heroShop;
  Ref<Toggle> toggle;
};

}  // namespace windup
