/*
 * Replaces the hero's own movement on a bot. SetCharacter must come first, since moving and aiming
 * use the hero and the animator that it stores. After that the brain's loops call Move and Aim,
 * which turn the body, set the animation and start the firing. Death, respawn and changes of speed
 * pass through here in the other direction, to the brain.
 */
#include "bots/bot_movement.h"

#include "bots/ai_controller_base.h"
#include "heroes/cameras/tps_look_at.h"
#include "heroes/hero.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"

namespace windup {
namespace {

constexpr float kRunBlend = 2;
constexpr float kRunDamping = 0.01f;  // seconds
constexpr float kNearestAim = 3;
constexpr float kAimHeight = 3;

}  // namespace

void BotMovement::OnCreate() { aIController = object->Get<AIControllerBase>(); }

void BotMovement::SetCharacter(Character& hero) {
  CharacterMovement& own = *hero.characterMovement;
  character = hero;
  isBot = true;
  animator = TPSAnimator = FPSAnimator = own.TPSAnimator;
  TPS = own.TPS;
  speed = hero.characterConfig.speed;
  groundCheck = own.groundCheck;
  groundMask = own.groundMask;

  defaultTargetLookPos = hero.object->ToLocal(own.targetLook->Position());
  targetLook->SetLocalPosition(defaultTargetLookPos);
  if (hero.tPSLookAt) hero.tPSLookAt->target = targetLook;

  own.SetEnabled(false);
  // The obstacle moves along with the bot and would stand in its own agent's way.
  if (NavObstacle* obstacle = hero.object->Get<NavObstacle>()) obstacle->SetEnabled(false);
  // The hero's old movement has been read and switched off above; from here on, calls through the
  // hero reach this component.
  hero.characterMovement = this;
  SetEnabled(true);
}

void BotMovement::Move(Vec3 input) {
  if (character->death || dacing) return animator->SetFloat("Y", 0);
  if (aim && enemy) object->LookAt(object->Position() + Flattened(enemy->Position() - object->Position()));
  // During a strafing cycle AIRunAround sets X and Y, and the run's values would overwrite them.
  if (isAttack) return;

  // Normalised, so speed plays no part: any movement blends to 2.
  const float blend = kRunBlend * glm::length(Normalized(input));
  animator->SetFloat("X", 0, kRunDamping);
  animator->SetFloat("Y", blend, kRunDamping);
  character->characterRPC_Functions->SendMomentAnimator(0, blend);
}

void BotMovement::Aim(Object& target) {
  if (character->death || !character->IsMine()) return;
  aim = true;
  enemy = target;
  // Nearer than 3 units the look target stays where it was, but the firing starts all the same.
  if (Distance(target.Position(), object->Position()) >= kNearestAim) {
    targetLook->SetPosition(target.Position() + kUp * kAimHeight);
  }
  SetFiring(true);
}

void BotMovement::EndShoot() {
  CharacterMovement::EndShoot();
  targetLook->SetLocalPosition(defaultTargetLookPos);
  SetFiring(false);
}

void BotMovement::SetFiring(bool on) {
  // Aim asks for this in every frame of a fight; only a change gets past, so the fire calls and
  // the network message are not repeated.
  if (std::exchange(animatorShoot, on) == on) return;
  on ? character->characterController->StartFire() : character->characterController->FinishFire();
  animator->SetBool("Shoot", on);
  character->characterRPC_Functions->SendAttackAnimator(on);
}

void BotMovement::StartDancing() {
  if (!aIController->IsMine()) return;
  dacing = true;
  aIController->agent->Stop();
}

void BotMovement::FinishDancing() {
  if (!aIController->IsMine()) return;
  dacing = false;
  if (aIController->agent->IsOnMesh()) aIController->agent->Resume();
}

void BotMovement::Death(int type) {
  CharacterMovement::Death(type);
  aIController->Death();
}

void BotMovement::Respawn() {
  CharacterMovement::Respawn();
  aIController->Relive();
}

void BotMovement::UpdateSpeed(float newSpeed) {
  speed = newSpeed;
  aIController->UpdateSpeed(newSpeed);
}

}  // namespace windup
