#pragma once

#include "platform/world/engine.h"

namespace windup {

class Character;

// On a bot's hero, and on only where the bot is driven: sidesteps round the brain's object in a fight, and now and
// then jumps or calls for a medic.
class AIRunAround : public Component {
 public:
  void OnCreate() override;
  void OnStart() override { StartRoutine(WaitForJump()); }
  void OnUpdate() override;

  void StartRunAround();
  // Ends the fight's stepping and returns to rest.
  void Back();
  void StartJump();

  bool idle = true;

 private:
  Routine RunArounds();
  Routine BackToZero();
  Routine WaitForJump();
  Routine Fly();
  void FinishJump();
  Vec3 Offset() const { return Flattened(object->LocalPosition()); }
  void SetOffset(Vec3 offset) { object->SetLocalPosition({offset.x, object->LocalPosition().y, offset.z}); }

  Ref<Character> character;
  Vec3 target = kZero;  // relative to the brain's object
  int targetIndex = 0;
  bool isJumping = false;
  RoutineHandle stepping;  // the strafing cycle, or the return to rest
};

}  // namespace windup
