/*
 * Puts capsules with rigid bodies on six parts of a hero's third-person body and joins them as a
 * star: the trunk comes first, and the head, arms and legs are each jointed straight to it. The
 * hero's movement must already hold its body, collider and animator, because AddRagdoll reads them
 * to wire up the Ragdoll.
 */
#include "content/heroes/ragdoll_rig.h"

#include "core/layers.h"
#include "heroes/cameras/tps_look_at.h"
#include "heroes/hero.h"
#include "heroes/visuals/ragdoll.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigid_body.h"

namespace windup {
namespace {

// A toy's elbows and knees are stiff, so each arm and leg is one limb.
struct Limb {
  const char* bone;
  const char* tip;  // the limb reaches from its bone to this one
  float radius;
  float mass;
  JointLimits limits;
};

constexpr Limb kTrunk{"hips", "head", 0.5f, 1.4f, {}};
// Left and right limits mirror each other in the last axis, as in -85 to 10 against -10 to 85, so
// a change to one side needs its reflection on the other.
constexpr Limb kLimbs[] = {
    {"head", "hat", 0.48f, 0.6f, {{-30, -40, -25}, {30, 40, 25}}},
    {"upper_arm_l", "hand_l", 0.17f, 0.6f, {{-120, -30, -85}, {50, 30, 10}}},
    {"upper_arm_r", "hand_r", 0.17f, 0.6f, {{-120, -30, -10}, {50, 30, 85}}},
    {"thigh_l", "foot_l", 0.22f, 1.2f, {{-80, -15, -40}, {30, 15, 5}}},
    {"thigh_r", "foot_r", 0.22f, 1.2f, {{-80, -15, -5}, {30, 15, 40}}},
};

RigidBody& AddLimb(Ragdoll& ragdoll, Object& body, const Limb& limb) {
  Object& bone = body.Require(limb.bone);
  // Measured in the bone's own space, because the collider is placed relative to the bone.
  const Vec3 reach = bone.ToLocal(body.Require(limb.tip).Position());
  bone.SetLayer(kRagdollLayer);

  RigidBody& rigidBody = bone.Add<RigidBody>();
  rigidBody.mass = limb.mass;
  rigidBody.angularDamping = 0.6f;
  rigidBody.bounce = 0.25f;
  // A capsule cannot be shorter than its two round ends, so a head of radius 0.48 is at least 0.96
  // long however near the hat bone is.
  const float length = std::max(glm::length(reach), 2 * limb.radius);
  ragdoll.col.emplace_back(bone.Add<Collider>(CapsuleShape{limb.radius, length, reach / 2.f}));
  return rigidBody;
}

}  // namespace

void AddRagdoll(Character& hero, TPSLookAt& lookAt) {
  const CharacterMovement& movement = *hero.characterMovement;
  Ragdoll& ragdoll = hero.object->Add<Ragdoll>();
  hero.ragdoll = ragdoll;
  ragdoll.mainCollider = movement.characterController;
  ragdoll.animator = movement.TPSAnimator;
  ragdoll.tPSLookAt = lookAt;

  RigidBody& trunk = AddLimb(ragdoll, *movement.TPS, kTrunk);
  for (const Limb& limb : kLimbs) AddLimb(ragdoll, *movement.TPS, limb).object->Add<Joint>(trunk, limb.limits);
}

}  // namespace windup
