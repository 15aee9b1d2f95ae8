/*
 * Ties a component to its volume in the current runtime's collider index: switching it on adds the
 * volume, a move marks it stale, and switching it off removes it. Alongside, it joins or leaves
 * the rigid body found above it, which is told only of solids.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <utility>

#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/world/object.h"
#include "platform/world/runtime.h"

namespace windup {

Collider::Collider(Shape shape, Kind kind)
    : shape(std::move(shape)), kind(kind), volume(std::make_unique<Volume>(*this)) {}

Collider::~Collider() = default;

void Collider::SetShape(Shape newShape) {
  shape = std::move(newShape);
  // An emptied shape makes the index build a new one when it next places the volume.
  volume->shape = {};
  OnMoved();
  if (body && !IsTrigger()) body->Reconsider();
}

void Collider::Ignore(Collider& other) {
  if (Ignores(other)) return;
  // Entries whose collider is gone are dropped here, so the list does not fill up with them.
  std::erase_if(ignored, [](const Ref<Collider>& collider) { return !collider; });
  ignored.emplace_back(other);
}

bool Collider::Ignores(const Collider& other) const {
  return std::ranges::any_of(ignored, [&](const Ref<Collider>& collider) { return collider == &other; });
}

bool Collider::Meets(const Collider& other) const {
  // `Ignore` records the pair on one side only, so both lists are asked. One look at the layer
  // matrix is enough, as `SetLayersMeet` writes both directions.
  return (Physics::LayersMetBy(object->GetLayer()) & MaskOf(other.object->GetLayer())) && !Ignores(other) &&
         !other.Ignores(*this);
}

RigidBody* Collider::Body() const { return body.Get(); }

bool Collider::IsSimulated() const { return body && body->IsSimulated(); }

void Collider::OnEnable() {
  object->ReportMoves();
  Current<PhysicsWorld>().index.Add(*volume);
  if (kind != Kind::Scenery) JoinBody(object->GetInParents<RigidBody>());
}

void Collider::OnDisable() {
  Current<PhysicsWorld>().index.Remove(*volume);
  JoinBody(nullptr);
}

void Collider::OnMoved() {
  if (IsLive()) Current<PhysicsWorld>().index.MarkStale(*volume);
}

void Collider::JoinBody(RigidBody* newBody) {
  if (body == newBody) return;
  const Ref<RigidBody> oldBody = std::exchange(body, newBody);
  // A trigger has its body set by now, so that `Body` can lead hooks to it, but it adds no solid.
  if (IsTrigger()) return;
  if (oldBody) oldBody->RemoveSolid(*this);
  if (newBody) newBody->AddSolid(*this);
}

}  // namespace windup
