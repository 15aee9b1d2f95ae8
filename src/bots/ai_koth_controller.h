#pragma once

#include "bots/ai_objective_controller.h"

namespace windup {

// The brain of king of the hill: it heads for the point, and mills about while its team holds that.
class AIKothController : public AIObjectiveController {
 private:
  Vec3 Objective() const override;
  bool Decide() override;
  void Advance() override;
  bool TeamHoldsPoint() const;
};

}  // namespace windup
