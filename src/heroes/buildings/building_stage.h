#pragma once

#include <vector>

#include "platform/world/engine.h"

namespace windup {

// On the model of one stage of a sentry or a dispenser, beside its animator, whose events it receives.
class BuildingStage : public Component {
 public:
  void OnCreate() override;
  void BuildCompleted();
  // The building has been destroyed.
  void ShutDown();

  int index = 0;
  std::vector<Ref<Object>> offWhenBuiled;
  std::vector<Ref<Object>> onWhenBuiled;
};

// A dispenser's stage does nothing more.
using DispenserAnimatorHelper = BuildingStage;

}  // namespace windup
