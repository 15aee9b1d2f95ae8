#pragma once

#include "bots/ai_controller_base.h"

namespace windup {

// The loops of a brain that has one place to be: it goes there, fights whatever it sees, and regroups there afterwards.
// A mode's brain names the place, and overrides the steps in which it differs.
class AIObjectiveController : public AIControllerBase {
 public:
  void StartBattle() override;
  void Death() override { LieDown(); }
  void Relive() override;

 protected:
  virtual Vec3 Objective() const = 0;
  // Every frame outside a fight: sets the destination, or is true if a fight with the enemy in sight is to begin.
  virtual bool Decide();
  // Sets the destination while no enemy is in sight.
  virtual void Advance();
  // Sets the destination after a fight and after a respawn.
  virtual void Regroup();

 private:
  Routine Moment() override;
  Routine Attack();
};

}  // namespace windup
