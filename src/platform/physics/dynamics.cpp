/*
 * Steps the simulated rigid bodies through Bullet and reports what they newly touch. A step
 * refreshes the index, rebuilds changed bodies and wakes sleepers whose surroundings have shifted;
 * if none is awake, it ends there. Otherwise it gathers the obstacles within reach, lets Bullet
 * advance, lets each body finish its step and calls the contact hooks last. Requests to rebuild a
 * body wait in `changed` until the next step.
 */
#include "platform/physics/dynamics.h"

#include <algorithm>
#include <optional>

#include "platform/physics/bullet_math.h"
#include "platform/physics/notify.h"
#include "platform/world/time.h"

namespace windup {
namespace {

constexpr float kWorldExtent = 2000;
constexpr int kMostObjects = 8192;
constexpr int kPooledContacts = 256;  // more than that come from the heap
constexpr double kContactDistance = 0.02;
constexpr double kLeastBouncingSpeed = 2;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return pools;
}

const btManifoldPoint* TouchingPoint(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    // Bullet also keeps points where the surfaces are still apart. A gap of 0.01 counts as
    // touching, and one of 0.03 only if the solver has pushed there.
    if (point.getDistance() < kContactDistance || point.getAppliedImpulse() > 0) return &point;
  }
  return nullptr;
}

}  // namespace

Dynamics::Dynamics(ColliderIndex& index)
    : index(index),
      configuration(SmallPools()),
      broadphase(ToBullet(-kOne * kWorldExtent), ToBullet(kOne * kWorldExtent), kMostObjects, nullptr, true) {
  // Bullet's own gravity stays off, as `Step` hands gravity to each body in `BeginStep`.
  world.setGravity({0, 0, 0});
  world.getSolverInfo().m_restitutionVelocityThreshold = kLeastBouncingSpeed;
}

Dynamics::~Dynamics() {
  // Joints tie bodies together, so all let go before the first is destroyed. Bodies and obstacles
  // are declared after the world and so are destroyed before it.
  for (const auto& body : bodies) body->Disconnect();
}

bool Dynamics::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const Participant& first = Participant::Of(a);
  const Participant& second = Participant::Of(b);
  // Obstacles are never active, so a pair needs an awake body. Bodies in one chain of joints share
  // an assembly and pass through each other.
  return (a->isActive() || b->isActive()) && first.assembly != second.assembly &&
         first.collider->Meets(*second.collider);
}

void Dynamics::Reconsider(RigidBody& body) {
  // A body that changes several times between two steps is listed, and rebuilt, once.
  if (std::ranges::find(changed, Ref(body)) == changed.end()) changed.emplace_back(body);
}

void Dynamics::Step(Vec3 gravity) {
  // This comes first because the obstacles are compared with the poses that the index has worked
  // out.
  index.Refresh();
  if (!changed.empty()) RebuildChangedBodies();
  WakeThoseDisturbed();
  for (const auto& body : bodies) body->BeginStep(gravity);
  // Leaving here keeps `touching` as it was, so a body that wakes where it lay does not report the
  // same contacts again.
  if (std::ranges::none_of(bodies, &SimulatedBody::IsAwake)) return;

  GatherObstacles();
  // With 0 substeps allowed, Bullet takes the given time as one single step and does not
  // interpolate.
  world.stepSimulation(kPhysicsStep, 0);
  for (const auto& body : bodies) body->EndStep(index);
  ReportNewContacts();
}

void Dynamics::ShowPoses(float fraction) {
  for (const auto& body : bodies) body->ShowPose(fraction);
}

void Dynamics::RebuildChangedBodies() {
  for (const auto& body : bodies) body->Disconnect();
  std::erase_if(bodies, [this](const auto& body) {
    return !body->Source() || std::ranges::find(changed, Ref(body->Source())) != changed.end();
  });
  // The list is emptied before the loop, so a request made during it waits for the next step.
  for (const Ref<RigidBody>& source : std::exchange(changed, {})) {
    if (source && source->IsSimulated()) bodies.push_back(std::make_unique<SimulatedBody>(*source, world));
  }
  std::ranges::stable_sort(bodies, {}, &SimulatedBody::Depth);
  // Every body was disconnected above, so the joints of those that were not rebuilt are made again
  // too.
  ConnectJoints();
  // Without bodies `Step` returns before it gathers, and the last obstacles would stay in the
  // world.
  if (bodies.empty()) obstacles.Gather({});
}

void Dynamics::ConnectJoints() {
  for (const auto& body : bodies) {
    const auto partner = std::ranges::find(bodies, body->JointPartner(), &SimulatedBody::Source);
    if (partner != bodies.end()) body->Connect(**partner);
  }
}

void Dynamics::WakeThoseDisturbed() {
  // A sleeper notices nothing by itself: if the platform under it slides away, the bounds that the
  // platform has left overlap its reach and wake it.
  for (const btDbvtVolume& vacated : obstacles.Refresh()) {
    for (const auto& body : bodies) {
      if (!body->IsAwake() && Intersect(vacated, body->Reach())) body->Wake();
    }
  }
}

void Dynamics::GatherObstacles() {
  const auto isObstacle = [](const Collider& collider) { return !collider.IsTrigger() && !collider.IsSimulated(); };
  std::vector<Volume*> near;
  // A volume within reach of two bodies is listed twice, which `Gather` tolerates because it goes
  // by spell.
  for (const auto& body : bodies) std::ranges::copy(index.Within(body->Reach(), isObstacle), std::back_inserter(near));
  obstacles.Gather(near);
}

// The hooks cannot disturb the loop: whatever they change reaches Bullet only in the next step.
void Dynamics::ReportNewContacts() {
  const auto before = std::exchange(touching, {});
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* point = TouchingPoint(manifold);
    if (!point) continue;
    const Participant& a = Participant::Of(manifold.getBody0());
    const Participant& b = Participant::Of(manifold.getBody1());
    // Spells 7 and 3 give the key (3, 7) whichever comes first, so a pair with several manifolds
    // is reported once. A collider that was switched off and on has a new spell and touches anew.
    const std::pair<std::uint64_t, std::uint64_t> key = std::minmax(a.spell, b.spell);
    if (!touching.insert(key).second || before.contains(key)) continue;
    // Bullet's normal points from B towards A, which is what A needs to hear; B hears the reverse.
    const Vec3 normal = FromBullet(point->m_normalWorldOnB);
    Notify(*a.collider, {*b.collider->object, FromBullet(point->getPositionWorldOnB()), normal});
    Notify(*b.collider, {*a.collider->object, FromBullet(point->getPositionWorldOnA()), -normal});
  }
}

}  // namespace windup
