#pragma once

#include <vector>

#include "bake/kit/placement.h"
#include "bake/text/palette.h"
#include "platform/assets/map.h"

namespace windup::bake {

enum class Collision { None, Solid, Fence };

// What a map's heroes bump into, each thing as the simplest collider that fits it.
class Solids {
 public:
  // Without its bevels.
  void AddShape(const Statement& shape, const Placement& placement, const Palette& palette, Collision collision);
  void AddTriangles(const Triangles& triangles, Collision collision);

  std::vector<MapCollider> colliders;
  // The same as triangles, three corners for each.
  std::vector<Vec3> ground;
  std::vector<Vec3> fences;

 private:
  void Add(MapCollider collider, const Triangles& triangles, Collision collision);
};

}  // namespace windup::bake
