/*
 * Runs one Bullet body on behalf of a `RigidBody` and its object. `BeginStep` carries in what the
 * game has changed, the world then steps, and `EndStep` writes velocities and pose back; between
 * steps, `ShowPose` can blend the last two poses. The shown values are what was last written out,
 * so a difference from them means that the game has stepped in. Bullet's poses are those of the
 * centre of mass, and are converted on the way to and from the object.
 */
#include "platform/physics/simulated_body.h"

#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/world/object.h"
#include "platform/world/time.h"

namespace windup {
namespace {

constexpr float kCoreShare = 0.8f;  // of its smallest half-size
constexpr double kReachSlack = 0.5;
constexpr double kSleepingSpeed = 0.4;  // units per second
constexpr double kSleepingSpin = 0.8;   // radians per second
constexpr float kLeastMass = 1e-3f;

}  // namespace

// Needs at least one solid, as the first one stands for the body in `participant`. `BuildShape`
// must run before the inertia and the pose are worked out, for it sets both the shape and the
// centre of mass.
SimulatedBody::SimulatedBody(RigidBody& source, btDynamicsWorld& world)
    : source(source),
      joint(source.object->Get<Joint>()),
      world(world),
      participant{source.solids.front(), source.solids.front()->GetVolume().spell} {
  for (const Object* above = source.object->Parent(); above; above = above->Parent()) ++depth;
  BuildShape();
  const double mass = std::max(source.mass, kLeastMass);
  btVector3 inertia;
  shape.calculateLocalInertia(mass, inertia);
  body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
  body->setUserPointer(&participant);
  body->setSleepingThresholds(kSleepingSpeed, kSleepingSpin);
  body->setCenterOfMassTransform(previousPose = PoseOfObject());
  shownPosition = source.object->LocalPosition();
  shownRotation = source.object->LocalRotation();
  world.addRigidBody(body.get());
}

SimulatedBody::~SimulatedBody() { world.removeRigidBody(body.get()); }

void SimulatedBody::BuildShape() {
  const Object& object = *source->object;
  Vec3 centre = kZero;
  // A plain mean of the solids' origins, whatever their sizes: two of them at x = 0 and x = 2 give
  // 1. It is then turned into the object's axes, so that it stays valid as the object turns.
  for (const Ref<Collider>& solid : source->solids) centre += FromBullet(solid->GetVolume().pose.getOrigin());
  centre /= static_cast<float>(source->solids.size());
  centreOfMass = glm::conjugate(object.Rotation()) * (centre - object.Position());

  for (const Ref<Collider>& solid : source->solids) {
    const Volume& volume = solid->GetVolume();
    // Bullet takes the origin of the compound as the centre of mass, so the children are placed
    // relative to that. The compound holds bare pointers; `parts` keeps the geometry alive.
    shape.addChildShape(PoseOfObject().inverseTimes(volume.pose), parts.emplace_back(volume.shape.geometry).get());
  }
  btVector3 low, high;
  parts.front()->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 halfSize = (high - low) / 2;
  // If the first part is a box of 1 by 2 by 4, its smallest half-size is 0.5 and the radius 0.4.
  coreRadius = kCoreShare * static_cast<float>(halfSize[halfSize.minAxis()]);
}

btTransform SimulatedBody::PoseOfObject() const {
  const Object& object = *source->object;
  return ToBullet(object.Position() + object.Rotation() * centreOfMass, object.Rotation());
}

btDbvtVolume SimulatedBody::Reach() const {
  btDbvtVolume reach;
  body->getAabb(reach.tMins(), reach.tMaxs());
  reach.Expand({kReachSlack, kReachSlack, kReachSlack});
  return reach;
}

void SimulatedBody::Connect(SimulatedBody& partner) {
  const Object& own = *source->object;
  const Object& other = *partner.source->object;
  // Both frames mark the same point, this object's origin, as the two objects stand now; each is
  // given from its own body's centre of mass. Later changes to the objects' poses do not move the
  // pivot.
  const Vec3 pivot = glm::conjugate(other.Rotation()) * (own.Position() - other.Position());
  constraint =
      std::make_unique<btGeneric6DofSpring2Constraint>(*body, *partner.body, ToBullet(-centreOfMass, kNoRotation),
                                                       ToBullet(pivot - partner.centreOfMass, joint->RestRotation()));
  constraint->setAngularLowerLimit(ToBullet(glm::radians(joint->limits.least)));
  constraint->setAngularUpperLimit(ToBullet(glm::radians(joint->limits.most)));
  world.addConstraint(constraint.get());
  // The pointer is copied as it is now, so in a chain the partner has to be connected before the
  // bodies that hang from it.
  participant.assembly = partner.participant.assembly;
  hangsFromAncestor = own.IsInside(other);
}

void SimulatedBody::Disconnect() {
  // Bullet's world keeps a bare pointer, so the constraint must leave it before it is freed.
  if (constraint) world.removeConstraint(constraint.get());
  constraint = nullptr;
  participant.assembly = &participant;
  hangsFromAncestor = false;
}

void SimulatedBody::FollowTeleport() {
  const Object& object = *source->object;
  // Local poses are compared, so an object carried along by its parent does not count as
  // teleported. Exact equality works because the shown values were read back from the object
  // itself.
  if (object.LocalPosition() == shownPosition && object.LocalRotation() == shownRotation) return;
  shownPosition = object.LocalPosition();
  shownRotation = object.LocalRotation();
  // Resetting the previous pose too keeps `ShowPose` from sliding the object across the jump.
  body->setCenterOfMassTransform(previousPose = PoseOfObject());
  Wake();
}

void SimulatedBody::BeginStep(Vec3 gravity) {
  RigidBody& wanted = *source;
  FollowTeleport();
  previousPose = body->getWorldTransform();
  if (!wanted.useGravity) gravity = kZero;
  const Vec3 torque = std::exchange(wanted.pendingTorque, kZero);
  // Velocities go in only after a change, since doing so wakes the body, and one woken in each
  // step would never fall asleep. The torque has been taken out of the source, so it acts once.
  if (wanted.velocity != shownVelocity || wanted.spin != shownSpin || torque != kZero || gravity != appliedGravity) {
    body->setLinearVelocity(ToBullet(wanted.velocity));
    body->setAngularVelocity(ToBullet(glm::radians(wanted.spin)));
    body->applyTorque(ToBullet(torque));
    body->setGravity(ToBullet(appliedGravity = gravity));
    Wake();
  }
  body->setRestitution(wanted.bounce);
  body->setFriction(wanted.friction);
  body->setDamping(wanted.linearDamping, wanted.angularDamping);
}

void SimulatedBody::EndStep(ColliderIndex& index) {
  if (source->continuous) StopAtWalls(index);
  source->velocity = shownVelocity = FromBullet(body->getLinearVelocity());
  source->spin = shownSpin = glm::degrees(FromBullet(body->getAngularVelocity()));
  ShowPose(1);
}

// It keeps its velocity and is left slightly inside the wall, so that it bounces in the next step.
void SimulatedBody::StopAtWalls(ColliderIndex& index) {
  const Vec3 from = FromBullet(previousPose.getOrigin());
  const Vec3 travel = FromBullet(body->getWorldTransform().getOrigin()) - from;
  // A move this short cannot carry the core through a wall: with a radius of 0.4, anything below
  // 0.2 is let through. This also keeps a travel of zero from being normalized.
  if (glm::length(travel) < coreRadius / 2) return;
  const Sweep sweep{{from, coreRadius}, Normalized(travel), glm::length(travel), Sweep::FromInside::HitIfGoingDeeper};
  const auto isWall = [this](const Collider& other) {
    return !other.IsTrigger() && !other.IsSimulated() && participant.collider->Meets(other);
  };
  // Only the position is put back, to the centre's place at the touch; the step's rotation stays.
  if (const auto hit = FindNearestHit(sweep, index.Along(sweep, isWall)))
    body->getWorldTransform().setOrigin(ToBullet(from + sweep.direction * hit->distance));
}

void SimulatedBody::ShowPose(float fraction) {
  if (!source || !source->IsSimulated()) return;
  Object& object = *source->object;
  // A sleeping body has nothing new to show unless the object's pose was changed from outside.
  if (!IsAwake() && object.PoseVersion() == shownVersion) return;
  // Must come before the writes below, which would otherwise undo a move made by the game.
  FollowTeleport();
  const btTransform& pose = body->getWorldTransform();
  const Quat rotation = Slerp(FromBullet(previousPose.getRotation()), FromBullet(pose.getRotation()), fraction);
  const Vec3 centre = FromBullet(previousPose.getOrigin().lerp(pose.getOrigin(), fraction));
  object.SetRotation(rotation);
  // A bone only turns, so that a skeleton never comes apart.
  if (!hangsFromAncestor) object.SetPosition(centre - rotation * centreOfMass);
  // Read back, not computed: the setters take a world pose, while `FollowTeleport` compares local
  // ones.
  shownPosition = object.LocalPosition();
  shownRotation = object.LocalRotation();
  shownVersion = object.PoseVersion();
}

}  // namespace windup
