#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/world/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace windup {

// A point on a navigation mesh, with the polygon that it lies in.
struct NavPoint {
  Vec3 position{0};
  std::uint32_t polygon = 0;
};

// The ground of a map on which bots can walk, kept clear of walls and drops by a walker's radius.
class NavMesh {
 public:
  static constexpr float kAnyDistance = 1000;

  // From a map's `navigation`. Throws AssetError.
  explicit NavMesh(std::string_view bytes);

  // None when the mesh is not within about `reach` units.
  std::optional<NavPoint> Nearest(Vec3 point, float reach = kAnyDistance) const;
  // The corners of a short way between the points of the mesh nearest to these two, both ends included; empty when
  // there is no way.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  friend class NavRoute;

  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace windup
