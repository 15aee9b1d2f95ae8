/*
 * Shifts the hero about its place on the brain's object by way of its local position.
 * StartRunAround opens a fight and may start a cycle that changes `target`, towards which OnUpdate
 * slides the hero; Back ends that and brings it home. `idle` decides who moves it sideways:
 * OnUpdate while false, BackToZero while true. Jumps run beside this and add the height.
 */
#include "bots/ai_run_around.h"

#include "core/match/arena_manager.h"
#include "heroes/hero.h"

namespace windup {
namespace {

constexpr float kSpeed = 3;  // units per second
constexpr std::array<Vec3, 4> kTargetsAround = {{{1.2f, 0, 0}, {0, 0, 1.2f}, {-1.2f, 0, 0}, {0, 0, -1.2f}}};
constexpr float kStrafeBlend = 2;
constexpr float kStrafeDamping = 0.2f;  // seconds
constexpr float kRestDistance = 0.2f;
constexpr float kJumpSpeed = 430 * kPhysicsStep;  // one step's push
constexpr float kGravity = 20;

}  // namespace

void AIRunAround::OnCreate() { character = object->Get<Character>(); }

void AIRunAround::OnUpdate() {
  if (idle || character->characterController->dancing || ArenaManager::instan->endGame) return;
  // At 3 units a second the 1.7 between neighbouring targets take about 0.57 seconds, so the hero
  // pauses at each before the next is due.
  SetOffset(MoveTowards(Offset(), target, kSpeed * Time::Delta()));
  // Without a strafing cycle the walk's animation is the movement's.
  if (!character->characterMovement->isAttack) return;
  const Vec3 way = Normalized(target);
  character->BodyAnimator().SetFloat("X", kStrafeBlend * way.x, kStrafeDamping);
  character->BodyAnimator().SetFloat("Y", kStrafeBlend * way.z, kStrafeDamping);
  character->characterRPC_Functions->SendMomentAnimator(way.x, way.z);
}

void AIRunAround::StartRunAround() {
  idle = false;
  stepping.Stop();
  // Drawn once a fight, as Engage calls this only while `idle` is set; otherwise the chance would
  // come up again in every frame.
  if (!Random::OneIn(3)) return;
  character->characterMovement->isAttack = true;
  stepping = StartRoutine(RunArounds());
}

Routine AIRunAround::RunArounds() {
  while (true) {
    targetIndex = (targetIndex + 1) % std::ssize(kTargetsAround);
    target = kTargetsAround[targetIndex];
    co_await Seconds(Random::Float(1, 2));
  }
}

void AIRunAround::Back() {
  character->characterMovement->isAttack = false;
  idle = true;
  stepping.Stop();
  stepping = StartRoutine(BackToZero());
}

Routine AIRunAround::BackToZero() {
  while (glm::length(Offset()) > kRestDistance) {
    // Each step covers a share of what is left, 5% at 60 frames a second, so it would never quite
    // arrive; within 0.2 the rest is closed at once.
    SetOffset(Lerp(Offset(), kZero, kSpeed * Time::Delta()));
    co_await NextFrame();
  }
  SetOffset(kZero);
}

Routine AIRunAround::WaitForJump() {
  while (true) {
    co_await Seconds(Random::Float(8, 20));
    const int whim = Random::Int(0, 2);
    if (whim == 0) StartJump();
    if (whim == 1 && !character->isROBOT && Random::OneIn(3)) character->healthController->CallMedic();
  }
}

void AIRunAround::StartJump() {
  if (isJumping || character->death || character->characterController->dancing) return;
  isJumping = true;
  character->BodyAnimator().SetBool("Jump", true);
  StartRoutine(Fly());
}

// The brain's object keeps to the ground, so the hero has landed when it is back down on that.
Routine AIRunAround::Fly() {
  float upward = kJumpSpeed;
  for (float height = 0; height >= 0;) {
    // The offset is read afresh in each frame, so sidestepping goes on in the air.
    object->SetLocalPosition(Offset() + kUp * height);
    co_await NextFrame();
    height += Accelerate(upward, -kGravity, Time::Delta());
  }
  FinishJump();
}

void AIRunAround::FinishJump() {
  isJumping = false;
  character->BodyAnimator().SetBool("Jump", false);
  // The flight ends on a height below zero that was never applied, so the hero is set on the
  // ground here.
  object->SetLocalPosition(Offset());
}

}  // namespace windup
