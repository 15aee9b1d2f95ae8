#pragma once

#include "platform/world/component.h"

namespace windup {

// The ears: put one on each camera. Of the live ones, the one that was switched on last hears.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace windup
