#pragma once

#include "frontend/lobby/select_map_panel.h"
#include "platform/world/engine.h"

namespace windup {

// A card of the map chooser.
class SelectMapButton : public Component {
 public:
  void OnCreate() override {
    SetActive(hide, false);
    ShowChoice();
    SelectMapPanel::instan->OnSelectAMap.Connect(this, &SelectMapButton::ShowChoice);
  }

  void SelectThisMap() {
    if (!hide || !hide->IsActive()) SelectMapPanel::instan->SelectAMap(sceneId);
  }

  int sceneId = 0;  // its map slot
  Ref<Object> selected;
  Ref<Object> hide;  // optional: a cover under which it ignores taps

 private:
  void ShowChoice() { selected->SetActive(SelectMapPanel::instan->mapSelected == sceneId); }
};

}  // namespace windup
