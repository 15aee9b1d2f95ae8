#pragma once

#include "platform/audio/sound.h"
#include "platform/world/engine.h"

namespace windup {

class Animator;
class Character;
class CharacterMover;

// Walks, turns and jumps the local player's hero, switches its rig between first and third person, and relays deaths
// and taunts to its animator. A bot's hero is handed over to a `BotMovement`.
class CharacterMovement : public Component {
 public:
  void OnCreate() override { animator = TPSAnimator; }
  void OnStart() override;

  // One frame of walking: x sideways, z forward, of length up to 1.
  virtual void Move(Vec3 input);
  // By a drag, in screen units with y up.
  void Look(Vec2 delta);
  virtual void Jump();
  // To `power` times the usual height.
  void Jump(float power);
  virtual void EndJump();
  virtual void UpdateSpeed(float newSpeed) { speed = newSpeed; }

  void SetFPSMode();
  void SetTPSMode();
  void ShowWeaponInHand(int weapon);
  // The body's stride: x sideways, y forward.
  void ShowWalk(float x, float y);
  void ShowJump(bool jumping);

  virtual void StartDancing() {}
  virtual void FinishDancing() {}
  virtual void EndShoot();
  virtual void Death(int type);
  virtual void Respawn();
  void EndGame();

  // The template

  Ref<Character> character;
  Ref<CharacterMover> characterController;
  Ref<Object> groundCheck;  // the centre of the test for ground
  LayerMask groundMask = 0;
  LayerMask teleportLayerMark = 0;
  Ref<Object> FPS;  // the eye and the arms; its pitch is the look's
  Ref<Object> TPS;  // the third-person model
  Ref<Animator> TPSAnimator;
  Ref<Animator> FPSMoment;    // bobs the arms
  Ref<Object> targetLook;     // what the upper body aims at
  Ref<Object> targetLookPos;  // where that is in first person
  Sound footStep;
  Sound jumpSound;

  // The match

  Ref<Animator> FPSAnimator;    // of the weapon in hand
  Ref<Animator> animator;       // of the view in use
  float speed = 0;              // units per second
  float rotationSpeed = 0.25f;  // degrees per unit of drag
  bool isBot = false;
  bool aim = false;       // a bot has a target
  bool isAttack = false;  // a bot is strafing
  bool isGrounded = false;
  bool isJump = false;  // in the air

 private:
  void Fall();
  void PlayFootsteps(Vec3 input);
  void TakeOff(float power);
  void UseTeleporter();

  float verticalSpeed = 0;
  float amountX = 0;  // yaw
  float amountY = 0;  // pitch
  float nextFootStep = 0;
  bool teleporting = false;
  float timeTeleport = 0;  // seconds left
  int scoutJump = 0;       // jumps since the last one from the ground
};

}  // namespace windup
