/*
 * Answers queries and changes settings in the current runtime's physics world. A query has two
 * stages: the index yields the colliders whose bounds are near and which pass the filter for
 * layers and triggers, and then a test of the shapes themselves decides. Every cast ends in
 * `CastSphere`, a ray being a sphere of radius 0.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/physics_world.h"
#include "platform/world/object.h"
#include "platform/world/runtime.h"

namespace windup::Physics {
namespace {

constexpr float kLongestCast = 1e5f;

ColliderIndex::Filter Among(LayerMask mask, Triggers triggers) {
  return [=](const Collider& collider) {
    return (mask & MaskOf(collider.object->GetLayer())) && (triggers == Triggers::Include || !collider.IsTrigger());
  };
}

}  // namespace

std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask mask, Triggers triggers) {
  return CastSphere(origin, 0, direction, distance, mask, triggers);
}

std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
  // The difference is not normalized here, as `CastSphere` does that. If both ends are the same,
  // there is no direction and so no hit.
  return CastRay(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<Hit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                              Triggers triggers) {
  // A caller may pass an infinite distance; the cap keeps the far end of the sweep finite.
  const Sweep sweep{{origin, radius}, Normalized(direction), std::min(distance, kLongestCast)};
  if (sweep.direction == kZero) return std::nullopt;
  return FindNearestHit(sweep, Current<PhysicsWorld>().index.Along(sweep, Among(mask, triggers)));
}

bool AnyInSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
  const Probe sphere{centre, radius};
  // Bounds can overlap where the shapes do not, as at the corner of a sphere's box, hence the
  // second test.
  return std::ranges::any_of(Current<PhysicsWorld>().index.Around(sphere, Among(mask, triggers)),
                             [&](const Volume* volume) { return Overlaps(sphere, *volume); });
}

std::vector<Collider*> AllInSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
  const Probe sphere{centre, radius};
  std::vector<Collider*> inside;
  for (const Volume* volume : Current<PhysicsWorld>().index.Around(sphere, Among(mask, triggers))) {
    if (Overlaps(sphere, *volume)) inside.push_back(&volume->collider);
  }
  return inside;
}

void SetLayersMeet(Layer a, Layer b, bool meet) {
  auto& layersMet = Current<PhysicsWorld>().layersMet;
  // Both directions are written, so the matrix stays symmetric and `LayersMetBy` gives the same
  // answer from either side. With `a` equal to `b` the same change is made twice, to no effect.
  for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}})
    layersMet.at(layer) = meet ? layersMet.at(layer) | MaskOf(other) : layersMet.at(layer) & ~MaskOf(other);
}

void SetLayerMeetsOnly(Layer layer, LayerMask others) {
  // The loop includes the layer itself: unless the mask names it, its members stop meeting each
  // other. The other layers' masks change along with it.
  for (Layer other = 0; other < kLayerCount; ++other) SetLayersMeet(layer, other, others & MaskOf(other));
}

LayerMask LayersMetBy(Layer layer) { return Current<PhysicsWorld>().layersMet.at(layer); }

// The value is read at each physics step, so a change holds from the next one.
void SetGravity(Vec3 gravity) { Current<PhysicsWorld>().gravity = gravity; }

}  // namespace windup::Physics
