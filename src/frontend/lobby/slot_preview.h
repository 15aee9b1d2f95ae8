#pragma once

#include <array>
#include <string>

#include "core/scene_ids.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// Shows a map slot: the map's picture, the mode's icon and, where there is room, how to win.
class SlotPreview : public Component {
 public:
  struct Look {
    Sprite picture;
    Sprite icon;
    std::string goal;
  };

  void Show(int slot) {
    const Look& look = looks.at(slot);
    picture->sprite = look.picture;
    icon->sprite = look.icon;
    if (goal) goal->text = look.goal;
  }

  std::array<Look, kMapSlotCount> looks;
  Ref<Image> picture;
  Ref<Image> icon;
  Ref<Text> goal;
};

}  // namespace windup
