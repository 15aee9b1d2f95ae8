#pragma once

#include "bots/ai_objective_controller.h"
#include "modes/payload/arena_payload_manager.h"

namespace windup {

// The brain of payload. Both sides keep to the cart: being there is what pushes it, or holds it.
class AIPayLoadController : public AIObjectiveController {
 private:
  Vec3 Objective() const override { return ArenaPayloadManager::instan->bomb->Position(); }
};

}  // namespace windup
