/*
 * Moves the hero one frame at a time. `Move` tests for ground, walks, applies gravity, passes the
 * stride to the animators and the other clients, and last looks for a teleporter underfoot. The
 * jumps only set `verticalSpeed` and `isJump`; the rise, the fall and the landing happen in later
 * calls of `Move`, which must therefore run every frame, even for a dead hero. The view switches
 * choose `animator`, on which `Death` and `Respawn` play.
 */
#include "heroes/character_movement.h"

#include <cmath>

#include "core/match/arena_manager.h"
#include "heroes/buildings/teleport_controller.h"
#include "heroes/hero.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics.h"

namespace windup {
namespace {

constexpr float kGravity = -35;  // units per second squared
constexpr float kJumpHeight = 5;
constexpr float kGroundDistance = 0.4f;
constexpr float kGroundedSpeed = -2;  // keeps the mover pressed to the ground
constexpr float kStride = 6;          // units between footsteps
constexpr float kSteepestLook = 80;   // degrees
constexpr int kScoutJumps = 2;
constexpr float kTeleportWait = 2;  // seconds
constexpr float kTeleportLift = 0.5f;
constexpr float kTeleportReach = 3;

}  // namespace

void CharacterMovement::OnStart() {
  speed = character->characterConfig.speed;
  amountX = EulerAngles(object->Rotation()).y;
  if (FPS) amountY = EulerAngles(FPS->LocalRotation()).x;
}

void CharacterMovement::Move(Vec3 input) {
  // The mover may also rest on what the test does not see, such as another hero's head.
  isGrounded =
      Physics::AnyInSphere(groundCheck->Position(), kGroundDistance, groundMask) || characterController->IsGrounded();
  if (character->death) {
    // A death on an entrance drops the wait; the body still falls until it lands.
    teleporting = false;
    if (!isGrounded) Fall();
    return;
  }

  // Just after take-off the test still touches the ground. The speed is positive then, so the jump
  // is not ended at once.
  if (isGrounded && verticalSpeed < 0) {
    verticalSpeed = kGroundedSpeed;
    if (isJump) EndJump();
  }
  // Stepping off a ledge counts as being in the air too, so the landing runs `EndJump` as after a
  // jump.
  if (!isGrounded) isJump = true;

  PlayFootsteps(input);
  characterController->Move((object->Right() * input.x + object->Forward() * input.z) * speed * Time::Delta());
  Fall();

  FPSMoment->SetFloat("V", glm::length(input));
  ShowWalk(input.x, input.z);
  character->characterRPC_Functions->SendMomentAnimator(input.x, input.z);
  UseTeleporter();
}

// The hero must stay on a working entrance for the whole wait.
void CharacterMovement::UseTeleporter() {
  const auto hit =
      Physics::CastRay(groundCheck->Position() + kUp * kTeleportLift, kDown, kTeleportReach, teleportLayerMark);
  TeleportController* entrance = hit ? hit->object->Get<TeleportController>() : nullptr;
  if (!entrance || !entrance->Carries(character->team)) {
    teleporting = false;
  } else if (!std::exchange(teleporting, true)) {
    // The first frame on an entrance only sets the clock, as `exchange` returns the old false.
    // Later frames count down from 2 seconds, and stepping off starts the wait over.
    timeTeleport = kTeleportWait;
    entrance->Send();
  } else if ((timeTeleport -= Time::Delta()) <= 0) {
    teleporting = false;
    object->SetPosition(entrance->teleportOther->object->Position() + kUp * kTeleportLift);
    entrance->teleportOther->Send();
  }
}

void CharacterMovement::ShowWalk(float x, float y) {
  TPSAnimator->SetFloat("X", x);
  TPSAnimator->SetFloat("Y", y);
}

// On every animator, because the view or the weapon may change in the air.
void CharacterMovement::ShowJump(bool jumping) {
  TPSAnimator->SetBool("Jump", jumping);
  for (const Ref<Animator>& arms : character->characterController->FPSAnimators) arms->SetBool("Jump", jumping);
}

void CharacterMovement::Fall() { characterController->Move(kUp * Accelerate(verticalSpeed, kGravity, Time::Delta())); }

void CharacterMovement::PlayFootsteps(Vec3 input) {
  if (input == kZero || !isGrounded || Time::Now() <= nextFootStep) return;
  character->audioSource->PlayOnce(footStep);
  // A faster hero steps more often: at 12 units per second the gap is 6 / 12 = 0.5 seconds.
  nextFootStep = Time::Now() + kStride / speed;
}

void CharacterMovement::Look(Vec2 delta) {
  if (character->death) return;
  // Yaw wraps to stay within 180 degrees either way, so 190 becomes -170; pitch stops at 80.
  amountX = std::remainder(amountX + delta.x * rotationSpeed, 360.f);
  amountY = glm::clamp(amountY - delta.y * rotationSpeed, -kSteepestLook, kSteepestLook);
  object->SetRotation(Euler(0, amountX, 0));
  FPS->SetLocalRotation(Euler(amountY, 0, 0));
}

void CharacterMovement::Jump() {
  if (character->heroID != kScout) return Jump(1);
  if (character->death) return;
  // Only a jump from the ground clears the count, which leaves the scout one more in the air.
  if (isGrounded) scoutJump = 0;
  if (scoutJump >= kScoutJumps) return;
  ++scoutJump;
  TakeOff(1);
}

void CharacterMovement::Jump(float power) {
  if (!character->death && isGrounded && !isJump) TakeOff(power);
}

void CharacterMovement::TakeOff(float power) {
  // From v² = 2gh: power 1 gives the root of 350, about 18.7 units per second, and a peak of 5;
  // power 2 gives a peak of 10. The old speed is replaced, so a jump in mid-fall is as strong.
  verticalSpeed = std::sqrt(kJumpHeight * -2 * kGravity * power);
  isJump = true;
  ShowJump(true);
  character->audioSource->PlayOnce(jumpSound);
  if (character->IsMine()) character->characterRPC_Functions->SendJumpAnimator(true);
}

void CharacterMovement::EndJump() {
  isJump = false;
  ShowJump(false);
  if (character->IsMine()) character->characterRPC_Functions->SendJumpAnimator(false);
}

void CharacterMovement::SetFPSMode() {
  animator = FPSAnimator;
  character->FPSMode = true;
  FPS->SetActive(true);
  TPS->SetActive(false);
  targetLook->AttachTo(*targetLookPos);
}

void CharacterMovement::SetTPSMode() {
  animator = TPSAnimator;
  character->FPSMode = false;
  FPS->SetActive(false);
  TPS->SetActive(true);
  const CharacterControllerM& controller = *character->characterController;
  if (!character->death && !controller.dancing) ShowWeaponInHand(controller.currentWeapon);
}

void CharacterMovement::ShowWeaponInHand(int weapon) {
  TPSAnimator->SetInteger("Weapon", weapon);
  TPSAnimator->SetTrigger("SwitchWeapon");
}

void CharacterMovement::EndShoot() {
  aim = false;
  character->characterController->_EndShoot();
}

void CharacterMovement::Death(int type) {
  animator->SetInteger("DeathType", type);
  animator->SetTrigger("Death");
  EndShoot();
}

void CharacterMovement::Respawn() {
  verticalSpeed = 0;
  animator->SetTrigger("Relive");
}

void CharacterMovement::EndGame() {
  if (!animator) return;
  ShowWalk(0, 0);
  if (FPSMoment) FPSMoment->SetFloat("V", 0);
  EndShoot();
  // Marking the hero dead stops its walk, look and taunts. In Impostor it stays alive, since
  // `Dance` refuses the dead.
  if (!IsMode(ArenaMode::Impostor)) {
    character->death = true;
    character->characterController->CeaseFire();
  }
  character->audioSource->Stop();
}

}  // namespace windup
