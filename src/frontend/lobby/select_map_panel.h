#pragma once

#include <array>
#include <vector>

#include "core/scene_ids.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The mode and map chooser, for a match against bots or for the room. The chosen map is always one of the open tab.
class SelectMapPanel : public Component {
 public:
  static inline Instance<SelectMapPanel> instan;

  struct Tab {
    Ref<Toggle> toggle;
    std::vector<int> maps;  // map slots
  };

  void OnCreate() override;
  void OnEnable() override;

  void SelectAMap(int mapId);
  void Confirm();
  void Back() { object->SetActive(false); }

  std::vector<Tab> tabs;
  std::array<Template, kMapSlotCount> mapButtons;  // by map slot; each has a `SelectMapButton`
  Ref<Object> mapButtonPos;
  Ref<Button> confirmButton;
  int mapSelected = 0;
  Signal<> OnSelectAMap;

 private:
  void Open(const Tab& tab);
};

}  // namespace windup
