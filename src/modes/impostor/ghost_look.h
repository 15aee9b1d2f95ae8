#pragma once

#include "platform/render/materials.h"
#include "platform/world/object.h"

namespace windup {

// Turns a figure into a ghost, for good, when its object is shown.
class GhostLook : public Component {
 public:
  void OnEnable() override;

  Ref<Object> figure;
  Ref<Object> halo;  // inside the figure; it stays solid
  Materials materials;
};

}  // namespace windup
