/*
 * Sweeps a sphere along the way its object has gone since the last late update, so that a fast
 * object does not jump over thin colliders. Triggers on the way are told in order of distance;
 * then the first solid puts the object back to where it struck, and both sides hear of the
 * contact. `met` holds what has been reported, so nothing is reported twice until the component is
 * enabled again.
 */
#include "platform/physics/projectile_sweep.h"

#include <algorithm>

#include "platform/physics/notify.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/world/object.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

// A hit box that is flush with the body around it counts as lying in front of it.
constexpr float kTriggerLead = 0.05f;

}  // namespace

void ProjectileSweep::OnEnable() {
  // Without this, the first sweep would also cover the distance moved while switched off.
  sweptTo = object->Position();
  met.clear();
}

void ProjectileSweep::OnLateUpdate() {
  const Vec3 from = std::exchange(sweptTo, object->Position());
  const Vec3 direction = Normalized(sweptTo - from);
  if (direction == kZero) return;

  for (const Hit& hit : HitsOnTheWay(from, direction, Distance(from, sweptTo))) {
    // A hook of an earlier hit may have ended the flight, in which case the rest goes unreported.
    if (!IsLive() || object->IsDoomed()) return;
    Collider& collider = *hit.collider;
    met.emplace_back(collider);
    if (collider.IsTrigger()) {
      if (!collider.IsLive()) continue;
      Notify(collider, &Component::OnTriggerEnter, *object);
      Notify(*object, &Component::OnTriggerEnter, *hit.object);
    } else {
      // `sweptTo` moves back too, so the next sweep starts at the point of impact. The hooks below
      // already find the object there.
      object->SetPosition(sweptTo = from + direction * hit.distance);
      // A distance of 0 means that the sweep began in contact, so the object hears the reverse of
      // its direction as the normal.
      const Vec3 normal = hit.distance > 0 ? hit.normal : -direction;
      Notify(*object, {*hit.object, hit.distance > 0 ? hit.point : from, normal});
      Notify(collider, {*object, hit.point, -normal});
    }
  }
}

// The triggers in order, and last the first solid, if there is one.
std::vector<Hit> ProjectileSweep::HitsOnTheWay(Vec3 from, Vec3 direction, float length) const {
  Sweep sweep{{from, radius}, direction, length, Sweep::FromInside::Hit};
  std::vector<Volume*> solids;
  std::vector<Volume*> triggers;
  for (Volume* volume : Current<PhysicsWorld>().index.Along(sweep, [this](auto& other) { return Notices(other); }))
    (volume->collider.IsTrigger() ? triggers : solids).push_back(volume);

  const std::optional<Hit> stop = FindNearestHit(sweep, solids);
  // With a solid at 4, triggers count up to 4.05. One at 4.03 is still reported, and before the
  // solid, which is appended after the sorting.
  if (stop) sweep.length = stop->distance + kTriggerLead;
  std::vector<Hit> hits;
  for (const Volume* trigger : triggers) {
    if (const auto hit = FindHit(sweep, *trigger)) hits.push_back(*hit);
  }
  std::ranges::stable_sort(hits, {}, &Hit::distance);
  if (stop) hits.push_back(*stop);
  return hits;
}

bool ProjectileSweep::Notices(const Collider& collider) const {
  const Object& other = *collider.object;
  // Colliders within the object's own tree or the ignored one are passed over, as are those
  // already met.
  return (Physics::LayersMetBy(object->GetLayer()) & MaskOf(other.GetLayer())) && !other.IsInside(*object) &&
         !(ignoredTree && other.IsInside(*ignoredTree)) &&
         std::ranges::none_of(met, [&](const Ref<Collider>& known) { return known == &collider; });
}

}  // namespace windup
