#pragma once

#include <optional>
#include <span>
#include <vector>

#include "bake/map/bounds.h"
#include "bake/map/face.h"

namespace windup::bake {

// Finds the faces that rays meet, through a tree of boxes. The faces must outlive it.
class RayTracer {
 public:
  struct Hit {
    const Face* face;
    float distance;
    bool fromBehind;
  };

  // Of the faces, those whose surface is wanted.
  RayTracer(std::span<const Face> faces, bool (*wanted)(const Surface&));

  // `direction` has length 1.
  std::optional<Hit> Nearest(Vec3 origin, Vec3 direction, float reach) const;
  bool Blocked(Vec3 origin, Vec3 direction, float reach) const;

 private:
  struct Triangle {
    Vec3 corner, edge1, edge2;
    const Face* face;
  };
  struct Node {
    Bounds bounds;
    int first = 0;  // a leaf's first triangle, or the first of two children
    int count = 0;  // of a leaf's triangles; 0 for a branch
  };

  void Build(int node, std::span<Triangle> range);
  template <bool kAnyHit>
  std::optional<Hit> Trace(Vec3 origin, Vec3 direction, float reach) const;

  std::vector<Triangle> triangles;
  std::vector<Node> nodes;
};

}  // namespace windup::bake
