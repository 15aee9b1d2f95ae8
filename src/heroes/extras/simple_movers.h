#pragma once

#include "platform/world/engine.h"

// Stand-ins for a hero, for trying a scene or a control out.
namespace windup {

class CharacterMover;
class RigidBody;
class TouchJoystick;

// Walks with the keys, and jumps.
class PlayerMoment : public Component {
 public:
  void OnUpdate() override;

  Ref<CharacterMover> controller;
  Ref<Object> groundCheck;
  LayerMask groundMask = 0;
  float speed = 12;  // units per second

 private:
  Vec3 walk = kZero;
  float verticalSpeed = 0;
};

// Drives a rigid body with one stick, and aims and fires with another.
class Movement : public Component {
 public:
  void OnUpdate() override;

  Ref<RigidBody> body;
  Ref<TouchJoystick> moveJoystick;
  Ref<TouchJoystick> aimJoystick;
  Ref<Object> gun;
  Template bullet;           // has a rigid body
  float attck_rate = 0.25f;  // seconds between shots

 private:
  float nextShot = 0;
};

// A camera high over a player, which logs how far along x the player has come.
class follow_player : public Component {
 public:
  void OnUpdate() override;

  Ref<Object> player;
};

}  // namespace windup
