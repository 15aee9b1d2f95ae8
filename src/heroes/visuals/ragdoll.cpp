/*
 * Switches a hero between animation and loose limbs. `OnCreate` records each limb's local pose;
 * `isRagdoll` then either throws the limbs, which `Freeze` stops after a few seconds, or has
 * `Gather` put them back in that pose.
 */
#include "heroes/visuals/ragdoll.h"

#include "heroes/cameras/tps_look_at.h"
#include "heroes/test_keys.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace windup {
namespace {

constexpr float kThrowForce = 200;
constexpr float kFreezeDelay = 4;  // seconds

}  // namespace

void Ragdoll::OnCreate() {
  for (const Ref<Collider>& collider : col) {
    const Object& bone = *collider->object;
    limbs.push_back({collider, bone.Get<RigidBody>(), bone.LocalPosition(), bone.LocalRotation()});
  }
  Gather();
}

void Ragdoll::OnUpdate() {
  if (IsTestKeyHeld(kRagdollTestKey)) isRagdoll(true, -kRight);
}

void Ragdoll::isRagdoll(bool isragdoll, Vec3 force) {
  tPSLookAt->SetEnabled(!isragdoll);
  animator->SetEnabled(!isragdoll);
  // A freeze still pending from an earlier fall would cut a new one short of its four seconds.
  freezing.Stop();
  if (!isragdoll) return Gather();
  if (!isMainCharacter) Throw(force);
  freezing = StartRoutine(Freeze());
}

void Ragdoll::Throw(Vec3 force) {
  // A second throw finds the collider already off, so the earlier answer must be kept for
  // `Gather`. A collider that was off before the first throw stays off afterwards.
  tookMainCollider |= mainCollider->IsEnabled();
  mainCollider->SetEnabled(false);
  for (const Limb& limb : limbs) {
    limb.body->SetKinematic(false);
    limb.collider->SetEnabled(true);
    limb.body->AddForce(force * kThrowForce);
  }
}

// The animator only turns bones, so their places must be put back too.
void Ragdoll::Gather() {
  for (const Limb& limb : limbs) {
    limb.body->SetKinematic(true);
    limb.collider->SetEnabled(false);
    limb.body->object->SetLocalPose(limb.restPosition, limb.restRotation);
  }
  if (std::exchange(tookMainCollider, false)) mainCollider->SetEnabled(true);
}

Routine Ragdoll::Freeze() {
  co_await Seconds(kFreezeDelay);
  for (const Limb& limb : limbs) limb.body->SetKinematic(true);
}

}  // namespace windup
