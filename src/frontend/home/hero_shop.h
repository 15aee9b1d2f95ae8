#pragma once

#include <string>

#include "heroes/hero_id.h"
#include "platform/ui/image.h"
#include "platform/world/engine.h"

namespace windup {

// One hero class, as the home scene knows it.
class HeroShop : public Component {
 public:
  // Puts the class on show.
  void Select();

  HeroId id = kDovadar;
  std::string nameHero;
  std::string description;
  Template heroPrefap;  // its model for the stand
  Ref<Image> avt;
};

}  // namespace windup
