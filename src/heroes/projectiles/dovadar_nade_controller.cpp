/*
 * Throws the marble with one push and a spin, then waits for whichever comes first, a hero in its
 * trigger or the end of its fuse. Both lead to Explode, which swaps the marble for the blast and
 * works only once.
 */
#include "heroes/projectiles/dovadar_nade_controller.h"

#include "core/tags.h"
#include "heroes/projectiles/near_the_eye.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace windup {
namespace {

// All in seconds.
constexpr float kLeavingTime = 0.2f;
constexpr float kFuseTime = 3;
constexpr float kBlastTime = 0.75f;
constexpr float kRemovalDelay = 3;

constexpr Vec3 kTurningPush{0, 0, 0.2f};

}  // namespace

void DovadarNadeController::OnCreate() {
  body->AddForce(object->Forward() * force);
  body->AddTorque(kTurningPush);
  StartRoutine(BurnFuse());
}

// Only on its way out: one that bounces back bursts on the thrower too.
void DovadarNadeController::PassThrough(Object& shooter) {
  thrower = shooter;
  clearOfThrowerAt = Time::Now() + kLeavingTime;
}

void DovadarNadeController::OnTriggerEnter(Object& other) {
  // Thrown at 10 seconds, it ignores its thrower until 10.2; other heroes set it off at once.
  const bool isLeavingThrower = thrower == &other && Time::Now() < clearOfThrowerAt;
  if (other.tag == kPlayerTag && !isLeavingThrower) StartRoutine(Explode());
}

void DovadarNadeController::OnContact(const Contact& /*contact*/) {
  if (!exed) Audio::PlayAt(bounceSound, object->Position());
}

Routine DovadarNadeController::BurnFuse() {
  co_await Seconds(kFuseTime);
  // If a hero set it off after 1 second, the fuse still ends at 3, before the removal at 4, and
  // finds `exed` set.
  co_await Explode();
}

Routine DovadarNadeController::Explode() {
  if (std::exchange(exed, true)) co_return;
  // Stops the physics from carrying the blast onward.
  body->SetKinematic(true);
  object->SetRotation(kNoRotation);
  ShrinkNearTheEye(*explosion, kBlastSize);
  explosion->SetActive(true);
  capsule->SetEnabled(false);
  sphereCollider->SetEnabled(false);
  nade->SetActive(false);
  // Longer than the blast time, so the routine can still switch the damage off below.
  Destroy(*object, kRemovalDelay);

  colliderDamage->SetActive(true);
  co_await Seconds(kBlastTime);
  colliderDamage->SetActive(false);
}

}  // namespace windup
