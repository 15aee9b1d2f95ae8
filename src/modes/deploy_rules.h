#pragma once

#include "core/match/mode_rules.h"
#include "platform/world/engine.h"

namespace windup {

// What the payload and robots modes share: a bomb on its way to a target, and the scene that ends the match when it
// gets there.
class DeployRules : public ModeRules {
 public:
  Signal<> onDeploy;
  Signal<> onExplosion;

  Ref<Object> bomb;
  Ref<Object> targetBomb;
  Ref<Object> camDeploy;  // hidden until the deploy
  Template expolosion;    // made at the target, on each client for itself

 protected:
  // Stops the play at once and shows the target; after so many seconds it blows up, and the result is shown.
  Routine PlayDeployScene(float timeWait);
};

}  // namespace windup
