/*
 * Runs a turret whose owner alone senses enemies and decides when to fire. The trigger fills
 * `enemies`, `OnUpdate` turns the top toward the first of them or an idle direction, and `Watch`
 * switches the firing animation once the top is on aim. That animation's event calls `Shoot`,
 * which the owner repeats to the other clients.
 */
#include "heroes/extras/engineer_turret_controller.h"

#include <cmath>

#include "core/net/call_arguments.h"
#include "core/tags.h"
#include "heroes/buildings/building_health.h"
#include "heroes/hero.h"
#include "heroes/projectiles/projectile.h"
#include "platform/physics/collider.h"

namespace windup {
namespace {

constexpr RemoteCall<arg::PlayerID> kSetupSentry{"RPC_SetupSentry", To::Others, From::Owner};
constexpr RemoteCall<arg::PlayerID> kBuildCompleted{"RPC_BuildCompleted", To::Others, From::Owner};
constexpr RemoteCall<> kShoot{"RPC_Shoot", To::Others, From::Owner};

constexpr float kAimTolerance = 3;  // degrees
constexpr float kAlertFactor = 3;
constexpr float kShortestRest = 1;  // seconds
constexpr float kLongestRest = 2;

bool IsTarget(const Object& other) { return other.tag == kPlayerTag || other.tag == kTurretTag; }

}  // namespace

void EngineerTurretController::OnCreate() {
  Building::OnCreate();
  netView->On(kSetupSentry, this, &EngineerTurretController::RPC_SetupSentry);
  netView->On(kBuildCompleted, this, &EngineerTurretController::RPC_BuildCompleted);
  netView->On(kShoot, this, &EngineerTurretController::Shoot);
  animators[0]->OnEvent("_Shoot", {this, &EngineerTurretController::Shoot});
}

void EngineerTurretController::RPC_SetupSentry(std::uint8_t characterID) {
  // Either call may be the one that binds the turret; the check keeps `Setup` from running twice.
  if (!isBound) Setup(characterID);
  health->StartRun();
}

void EngineerTurretController::RPC_BuildCompleted(std::uint8_t characterID) {
  if (!isBound) Setup(characterID);
  building = false;
  SetEnabled(true);
}

void EngineerTurretController::OnStart() {
  for (const Vec3 way : {top->Forward(), top->Right(), -top->Forward(), -top->Right()}) {
    idleAims.push_back(LookRotation(way));
  }
  // Starts with the left, a quarter turn away, which takes 1.5 s at 60 degrees per second.
  aim = idleAims.back();
  sphereCollider->SetEnabled(IsMine());
  if (IsMine()) StartRoutine(Watch());
}

void EngineerTurretController::OnTriggerEnter(Object& other) {
  HealthController* found = IsTarget(other) ? other.Get<HealthController>() : nullptr;
  if (found && found->team != team && !found->death && !found->hided) enemies.emplace_back(found);
}

// Arming the trigger anew lists again those who are still inside.
void EngineerTurretController::OnTriggerExit(Object& other) {
  if (!IsTarget(other)) return;
  enemies.clear();
  sphereCollider->SetEnabled(false);
  sphereCollider->SetEnabled(true);
}

void EngineerTurretController::OnUpdate() {
  if (death) return;
  // Has to come before `enemies[0]` is used, since a listed enemy may have died or been destroyed
  // since the last frame.
  std::erase_if(enemies, [](const Ref<HealthController>& each) { return !each || each->death; });
  // Dropping the height keeps the turn about the vertical. An enemy straight above leaves no
  // direction, and the last aim stays.
  const Vec3 way = enemies.empty() ? kZero : Normalized(Flattened(enemies[0]->object->Position() - top->Position()));
  if (way != kZero) aim = LookRotation(way);
  const float speed = enemies.empty() ? speedRotate : kAlertFactor * speedRotate;
  top->SetRotation(RotateTowards(top->Rotation(), aim, speed * Time::Delta()));
}

bool EngineerTurretController::IsOnAim() const {
  // `DeltaAngle` goes the short way round: headings of 359 and 1 differ by 2 degrees, which is on
  // aim.
  return std::abs(DeltaAngle(EulerAngles(top->Rotation()).y, EulerAngles(aim).y)) < kAimTolerance;
}

Routine EngineerTurretController::Watch() {
  while (!death) {
    if (IsOnAim()) {
      // Off aim the flag keeps its value, so firing goes on while the top swings from one enemy to
      // the next.
      animators[0]->SetBool("Shoot", !enemies.empty());
      if (enemies.empty()) {
        aim = Random::Pick(idleAims);
        // `OnUpdate` still turns to an enemy who comes in during this rest, but firing waits until
        // the rest ends.
        co_await Seconds(Random::Float(kShortestRest, kLongestRest));
      }
    }
    co_await NextFrame();
  }
  // The loop ends on death, perhaps in the middle of firing, so the animation is stopped here.
  animators[0]->SetBool("Shoot", false);
}

void EngineerTurretController::Shoot() {
  // Only the owner sends; a client that got here through the call must not send it on.
  if (IsMine()) netView->Send(kShoot);
  const Object& muzzle = *shootPoints[nextShootPoint];
  // Takes the muzzles in turn: with two, 0, 1, 0.
  nextShootPoint = (nextShootPoint + 1) % shootPoints.size();
  Projectile& shot = *Instantiate(bulletPrefap, muzzle.Position(), muzzle.Rotation()).Get<Projectile>();
  // The muzzle sits on the turret, whose own body must not stop the shot.
  shot.PassThrough(*object);
  if (character) shot.Arm(*character, damage);
}

}  // namespace windup
