#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/hit.h"
#include "platform/world/layer.h"

namespace windup {

enum class Triggers { Skip, Include };

// Questions to, and settings of, the current runtime's physics world. Queries see the transforms as they are now.
namespace Physics {

// The nearest hit. The direction need not have length 1. A cast passes through what it starts inside of.
std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask mask = kAllLayers,
                           Triggers triggers = Triggers::Skip);
std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask mask = kAllLayers, Triggers triggers = Triggers::Skip);
std::optional<Hit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask = kAllLayers,
                              Triggers triggers = Triggers::Skip);

bool AnyInSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers, Triggers triggers = Triggers::Skip);
// In the order in which the colliders were first switched on.
std::vector<Collider*> AllInSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers,
                                   Triggers triggers = Triggers::Skip);

// The layer matrix, which holds for bodies, movers, triggers and projectiles. At first every layer meets every other.
void SetLayersMeet(Layer a, Layer b, bool meet);
// Makes a layer meet those of the mask and no others.
void SetLayerMeetsOnly(Layer layer, LayerMask others);
LayerMask LayersMetBy(Layer layer);

// Of rigid bodies, in units per second squared; 20 downward at first.
void SetGravity(Vec3 gravity);

}  // namespace Physics
}  // namespace windup
