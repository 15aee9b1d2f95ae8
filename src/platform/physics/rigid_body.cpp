/*
 * Keeps a body's list of solid colliders and its motion, and has the physics world reconsider the
 * body after a change to its solids or its kinematic or enabled state.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world.h"
#include "platform/world/object.h"
#include "platform/world/runtime.h"

namespace windup {

void RigidBody::SetKinematic(bool on) {
  if (kinematic == on) return;
  kinematic = on;
  Halt();
  Reconsider();
}

// `AddImpulse` divides by the mass, so a force of 10 on a mass of 2 adds 5 * kPhysicsStep to
// `velocity`.
void RigidBody::AddForce(Vec3 force) { AddImpulse(force * kPhysicsStep); }

void RigidBody::OnEnable() {
  for (Collider* collider : object->GetAllInChildren<Collider>()) {
    if (collider->IsLive()) collider->JoinBody(collider->object->GetInParents<RigidBody>());
  }
  Reconsider();
}

void RigidBody::OnDisable() { Reconsider(); }

void RigidBody::AddSolid(Collider& collider) {
  if (!std::holds_alternative<TriangleShape>(collider.GetShape())) solids.emplace_back(collider);
  Reconsider();
}

void RigidBody::RemoveSolid(Collider& collider) {
  std::erase(solids, &collider);
  // Without solids it is no longer simulated; motion left over here would come back with the next
  // solid.
  if (solids.empty()) Halt();
  Reconsider();
}

void RigidBody::Halt() { velocity = spin = pendingTorque = kZero; }

void RigidBody::Reconsider() { Current<PhysicsWorld>().Reconsider(*this); }

}  // namespace windup
