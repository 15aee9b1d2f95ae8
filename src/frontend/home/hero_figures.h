#pragma once

#include <string_view>

#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// Shows a class's speed, health and damage from the title's tuning, each with a bar that the best class fills.
class HeroFigures : public Component {
 public:
  struct Figure {
    Ref<Text> number;
    Ref<Image> bar;
  };

  void Show(std::string_view heroName);

  Figure speed;
  Figure health;
  Figure damage;
};

}  // namespace windup
