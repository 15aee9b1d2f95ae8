#pragma once

#include <vector>

#include "heroes/hero_equipments.h"
#include "platform/world/engine.h"

namespace windup {

class ControlGroup;
class GUIController;

// Keeps on the screen only what the local player has a use for just now.
class DisplayStates : public Component {
 public:
  using Objects = std::vector<Ref<Object>>;

  void OnLateUpdate() override;

  Ref<GUIController> gUIController;
  Objects whileAlive;
  Objects whileOnFoot;  // alive and not taunting
  Objects whileArmed;   // alive and in first person
  Objects whileUnscoped;
  Objects untilEnd;
  PerWeapon<Ref<Object>> weaponMarks;
  // These fade while the controls are being moved about, and go when the result is shown.
  std::vector<Ref<ControlGroup>> background;
  Ref<ControlGroup> movableControls;
  Ref<ControlGroup> orbitArea;  // leaves the drags to a hero who is on foot
};

}  // namespace windup
