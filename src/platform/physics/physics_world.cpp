/*
 * Steps the bodies before the triggers, so that overlaps are judged by where the bodies have come
 * to, and has the poses shown once per frame for the fraction of a step.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/dynamics.h"
#include "platform/world/runtime.h"

namespace windup {

PhysicsWorld::PhysicsWorld() { layersMet.fill(kAllLayers); }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::StepPhysics() {
  if (dynamics) dynamics->Step(gravity);
  triggers.Step(index);
}

void PhysicsWorld::ReadInput() {
  if (dynamics) dynamics->ShowPoses(Runtime::Current().StepFraction());
}

void PhysicsWorld::Reconsider(RigidBody& body) {
  // Until a body is simulated there is no Bullet world, and news of any other body can be dropped.
  if (!dynamics && body.IsSimulated()) dynamics = std::make_unique<Dynamics>(index);
  if (dynamics) dynamics->Reconsider(body);
}

}  // namespace windup
