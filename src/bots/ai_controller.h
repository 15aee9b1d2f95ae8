#pragma once

#include "bots/ai_controller_base.h"

namespace windup {

// The brain of the score match: it patrols, and fights the first enemy that it sees.
class AIController : public AIControllerBase {
 public:
  void StartBattle() override;
  void Death() override { LieDown(); }
  void Relive() override;

 private:
  Routine Moment() override;
  Routine SpyMoment();
  void EngineerUltimate();
};

}  // namespace windup
