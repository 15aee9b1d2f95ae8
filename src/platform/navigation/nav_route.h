#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/navigation/nav_mesh.h"

class dtPathCorridor;

namespace windup {

// A place on a navigation mesh and the way from there to a goal, kept up as either end moves. The mesh must outlive it.
class NavRoute {
 public:
  static constexpr int kMostCorners = 64;

  NavRoute(const NavMesh& mesh, NavPoint start);
  ~NavRoute();

  Vec3 Position() const;
  // Where the way ends: the goal, or the place nearest to it that can be reached.
  Vec3 End() const;

  // Searches only when the goal is in another polygon than before. False when it cannot be reached.
  bool HeadFor(NavPoint goal);
  // Slides along the mesh's edge where the step would leave it.
  void Walk(Vec3 step);
  // Looks for a straight line past the next corner: a search over large polygons leaves needless bends.
  void CutCorner();
  // The next corners, the end included if it is among them. Valid until the next call.
  std::span<const Vec3> Corners(int most);

 private:
  dtNavMeshQuery& query;
  std::unique_ptr<dtPathCorridor> corridor;
  std::array<Vec3, kMostCorners> corners;
};

}  // namespace windup
