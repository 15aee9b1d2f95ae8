#pragma once

#include "heroes/character_movement.h"

namespace windup {

class AIControllerBase;

// Takes the place of a bot's hero's own movement. The agent moves the brain's object and the hero rides on it, so this
// only animates the walk, faces and fires at targets, and tells the brain of deaths and respawns.
class BotMovement : public CharacterMovement {
 public:
  void OnCreate() override;
  void OnStart() override {}
  void SetCharacter(Character& hero);

  void Move(Vec3 input) override;
  // Every frame while a target is in range.
  void Aim(Object& target);
  void EndShoot() override;
  void StartDancing() override;
  void FinishDancing() override;
  void Death(int type) override;
  void Respawn() override;
  void UpdateSpeed(float newSpeed) override;

 private:
  void SetFiring(bool on);

  Ref<AIControllerBase> aIController;
  Ref<Object> enemy;
  Vec3 defaultTargetLookPos = kZero;
  bool animatorShoot = false;
  bool dacing = false;
};

}  // namespace windup
