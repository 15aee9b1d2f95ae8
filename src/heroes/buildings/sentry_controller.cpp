/*
 * Finds enemies, follows them with the look point and keeps the firing state alike on all clients.
 * Search starts at binding and refreshes enemy every 0.75 seconds. Aim starts after the first
 * build, moves the look point and calls SetShooting, which switches the firing animation.
 * FireRockets joins at the rocket stage and acts only while shooting is set. Death stops all these
 * loops.
 */
#include "heroes/buildings/sentry_controller.h"

#include <algorithm>

#include "heroes/hero.h"
#include "heroes/projectiles/projectile.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"

namespace windup {
namespace {

constexpr RemoteCall<bool> kShoot{"RPC_Shoot", To::Others, From::Owner};
constexpr RemoteCall<> kFireRocket{"RPC_FireRocket", To::Others, From::Owner};

constexpr float kSearchInterval = 0.75f;  // seconds
constexpr float kEyeHeight = 2;
constexpr float kAimHeight = 3;
constexpr float kTrackingRate = 1.5f;  // share of the way per second
constexpr float kSweepRate = 0.5f;
constexpr float kShortestSweep = 2;  // seconds
constexpr float kLongestSweep = 4;
constexpr int kShortestRocketWait = 5;  // seconds
constexpr int kLongestRocketWait = 14;
constexpr float kRocketDamage = 200;

}  // namespace

void SentryController::OnCreate() {
  StagedBuilding::OnCreate();
  netView->On(kShoot, this, &SentryController::SetShooting);
  netView->On(kFireRocket, this, &SentryController::ShootRocket);
  target->SetLocalPosition(defaultLookAround[0]);
}

// The loops run on every client and act on the owner's, so that a leaver's sentry goes on under its new owner.
void SentryController::OnBound() {
  StagedBuilding::OnBound();
  StartRoutine(Search());
}

void SentryController::StartWork() { StartRoutine(Aim()); }

void SentryController::BuildCompleted(int index) {
  StagedBuilding::BuildCompleted(index);
  // The rocket stage, 3, is clamped to 2 and so shares the look point of the level before it.
  if (IsMine()) target->SetLocalPosition(defaultLookAround[std::clamp(stage, 0, kTopLevel)]);
}

void SentryController::Levl3Completed() {
  if (death) return;
  ShowStage(kRocketStage);
  // Called directly, with no assembly to wait for. As the index is above 0, the base returns
  // before StartWork, so Aim is not started a second time.
  BuildCompleted(kRocketStage);
  StartRoutine(FireRockets());
}

void SentryController::Death() {
  // Must come before the base's Death, which sets the flag that makes SetShooting return at once.
  // Afterwards the animators could no longer be told to cease fire.
  SetShooting(false);
  StagedBuilding::Death();
  StopAllRoutines();
  enemy = nullptr;
}

Routine SentryController::Search() {
  while (true) {
    co_await Seconds(kSearchInterval);
    // Becomes null when nobody is in sight, which ends a running fight in AimCycle at the next
    // frame.
    if (IsMine()) enemy = FirstVisibleEnemy();
  }
}

HealthController* SentryController::FirstVisibleEnemy() const {
  // Takes the first match in the order that physics reports them, which need not be the nearest.
  // The hided test also passes over buildings that are not bound yet.
  for (const Collider* collider : Physics::AllInSphere(object->Position(), viewRadius, targetMask)) {
    HealthController* other = collider->object->Get<HealthController>();
    if (other && other->team != team && !other->death && !other->hided && CanSee(other->object->Position()))
      return other;
  }
  return nullptr;
}

// The line of sight is level, whatever the point's height.
bool SentryController::CanSee(Vec3 point) const {
  const Vec3 way = point - object->Position();
  return !Physics::CastRay(object->Position() + kUp * kEyeHeight, Flattened(way), glm::length(way), obstacleMask);
}

Routine SentryController::Aim() {
  while (true) {
    if (IsMine()) {
      co_await AimCycle();
      // Ceases fire however the cycle ended: enemy dead or out of sight, or the sentry itself busy
      // with an upgrade.
      SetShooting(false);
    }
    // Needed even after a cycle: during an upgrade AimCycle returns without waiting, and this loop
    // would otherwise spin forever within one frame.
    co_await NextFrame();
  }
}

// One sweep toward an idle point, or a fight for as long as it lasts.
Routine SentryController::AimCycle() {
  const Vec3 idlePoint = object->ToWorld(Random::Pick(targetLookArows));
  float idleTime = Random::Float(kShortestSweep, kLongestSweep);
  // A new enemy cuts the sweep short, so the fight below can begin at the next frame.
  while (IsWorking() && !enemy && idleTime > 0) {
    LookToward(idlePoint, kSweepRate);
    idleTime -= Time::Delta();
    co_await NextFrame();
  }
  while (IsWorking() && enemy && !enemy->death) {
    LookToward(enemy->object->Position() + kUp * kAimHeight, kTrackingRate);
    SetShooting(true);
    co_await NextFrame();
  }
}

void SentryController::LookToward(Vec3 point, float rate) {
  // Covers a share of what is left, so the movement slows as it nears the point: at a rate of 1.5,
  // a frame of 0.02 seconds covers 3% of the distance.
  target->SetPosition(Lerp(target->Position(), point, rate * Time::Delta()));
}

// All the stages are told, since a copy may be a moment away from its next one.
void SentryController::SetShooting(bool state) {
  // The exchange stores the new state and yields the old one. AimCycle calls this every frame of a
  // fight, yet only a change gets past here to the message, the sound and the animators.
  if (death || std::exchange(shooting, state) == state) return;
  if (IsMine()) netView->Send(kShoot, state);
  if (state) audioSource->PlayOnce(scanSound);
  for (const Ref<Animator>& animator : animators) animator->SetBool("Fire", state);
}

Routine SentryController::FireRockets() {
  while (true) {
    co_await Seconds(static_cast<float>(Random::Int(kShortestRocketWait, kLongestRocketWait)));
    // A wait that ends while the sentry is not shooting brings no rocket, and a new wait begins.
    if (IsMine() && shooting) ShootRocket();
  }
}

void SentryController::ShootRocket() {
  // The owner's message can reach a copy that has not got to the rocket stage yet.
  if (death || stage != kRocketStage) return Log::Info("A sentry at stage {} has no rocket to fire", stage);
  if (IsMine()) netView->Send(kFireRocket);
  animators[kRocketStage]->SetTrigger("FireRocket");
  // The launcher stays empty until the animation's ReloadRocket event shows the rocket again.
  rocketPref->SetActive(false);
  Launch(rocketTemplate, *rocketPoint, kRocketDamage);
  audioSource->PlayOnce(rocket);
}

void SentryController::Launch(const Template& projectile, Object& muzzle, float amount) {
  Projectile& shot = *Instantiate(projectile, muzzle.Position(), muzzle.Rotation()).Get<Projectile>();
  shot.PassThrough(*object);
  shot.SpawnMuzzle(muzzle);
  PaintTeam(*shot.object, kTeamColors[team]);
  // If the Engineer is gone, the shot still flies in the team's colour but is not armed.
  if (character) shot.Arm(*character, amount);
}

}  // namespace windup
