/*
 * Moves three simple figures once per frame. The walker keeps its walk and vertical speed between
 * frames and applies its own gravity. The driven body takes its sideways speed from a stick and
 * remembers only when it may fire next. The camera is placed anew from the player's position.
 */
#include "heroes/extras/simple_movers.h"

#include <cmath>

#include "heroes/controls/touch_joystick.h"
#include "platform/input/input.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace windup {
namespace {

constexpr float kGravity = -9.81f;  // units per second squared
constexpr float kFallFactor = 2;
constexpr float kJumpHeight = 10;  // under plain gravity
constexpr float kGroundDistance = 0.4f;
constexpr float kGroundedSpeed = -2;

constexpr float kDriveSpeed = 5;
constexpr float kTurnRate = 15;
constexpr float kBulletForce = 1000;

constexpr float kCameraLead = 5;
constexpr float kCameraHeight = 10;

}  // namespace

void PlayerMoment::OnUpdate() {
  const Input& input = Current<Input>();
  const bool isGrounded = Physics::AnyInSphere(groundCheck->Position(), kGroundDistance, groundMask);
  const Vec3 wanted = object->Right() * input.MoveAxes().x + object->Forward() * input.MoveAxes().y;
  // In the air the walk only drifts toward the keys, so a jump keeps its run.
  walk = isGrounded ? wanted : Lerp(walk, wanted, Time::Delta());

  // Without this reset, gravity would add up for as long as the figure stands.
  if (isGrounded && verticalSpeed < 0) verticalSpeed = kGroundedSpeed;
  // The square root of 10 * 2 * 9.81 is about 14 units per second. Gravity is doubled below, so
  // the jump rises about 5 units.
  if (isGrounded && input.WasPressed(Key::Space)) verticalSpeed = std::sqrt(kJumpHeight * -2 * kGravity);
  verticalSpeed += kGravity * kFallFactor * Time::Delta();
  controller->Move((walk * speed + kUp * verticalSpeed) * Time::Delta());
}

void Movement::OnUpdate() {
  // The body's own vertical speed is kept, or it could not fall.
  body->velocity = moveJoystick->MoveInput() * kDriveSpeed + kUp * body->velocity.y;
  moveJoystick->Rotate(*object, kTurnRate);
  aimJoystick->Rotate(*gun, kTurnRate);
  if (!aimJoystick->IsPressed() || Time::Now() < nextShot) return;
  nextShot = Time::Now() + attck_rate;
  Instantiate(bullet, gun->Position(), gun->Rotation()).Get<RigidBody>()->AddForce(gun->Forward() * kBulletForce);
}

void follow_player::OnUpdate() {
  const Vec3 place = player->Position();
  object->SetPosition({place.x + kCameraLead, kCameraHeight, place.z});
  Log::Info("{}", place.x);
}

}  // namespace windup
