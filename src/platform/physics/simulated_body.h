#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/collider_index.h"
#include "platform/physics/joint.h"
#include "platform/physics/participant.h"

namespace windup {

// A `RigidBody` for as long as Bullet moves it. It carries the game's changes in, and the results out.
class SimulatedBody {
 public:
  SimulatedBody(RigidBody& source, btDynamicsWorld& world);
  ~SimulatedBody();

  RigidBody* Source() const { return source.Get(); }
  int Depth() const { return depth; }
  bool IsAwake() const { return body->isActive(); }
  void Wake() { body->activate(); }
  // All that it may touch in the next step.
  btDbvtVolume Reach() const;

  // The body that its joint names, or null.
  const RigidBody* JointPartner() const { return joint ? joint->connected.Get() : nullptr; }
  void Connect(SimulatedBody& partner);
  void Disconnect();

  void BeginStep(Vec3 gravity);
  void EndStep(ColliderIndex& index);
  // Puts the object between its poses of the last two steps.
  void ShowPose(float fraction);

 private:
  void BuildShape();
  btTransform PoseOfObject() const;
  void FollowTeleport();
  void StopAtWalls(ColliderIndex& index);

  Ref<RigidBody> source;
  Ref<Joint> joint;
  btDynamicsWorld& world;
  Participant participant;
  int depth = 0;  // of its object in the hierarchy

  std::vector<std::shared_ptr<btCollisionShape>> parts;
  btCompoundShape shape{false};
  Vec3 centreOfMass = kZero;  // from the object's origin, along its axes
  float coreRadius = 0;       // of a sphere that fits well inside
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  bool hangsFromAncestor = false;
  btTransform previousPose;

  // What was last written to the game's side: anything else found there is the game's doing.
  Vec3 shownPosition = kZero;
  Quat shownRotation = kNoRotation;
  std::uint32_t shownVersion = 0;
  Vec3 shownVelocity = kZero;
  Vec3 shownSpin = kZero;
  Vec3 appliedGravity = kZero;
};

}  // namespace windup
