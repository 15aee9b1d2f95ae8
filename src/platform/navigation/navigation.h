#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/nav_mesh.h"
#include "platform/world/roster.h"
#include "platform/world/system.h"

namespace windup {

class NavAgent;
class NavObstacle;

// Walks the live agents over the scene's navigation mesh, which a NavSurface provides, round each other and, where
// they ask for it, the obstacles.
class Navigation : public System {
 public:
  // Null while the scene has none.
  const std::shared_ptr<const NavMesh>& Mesh() const { return mesh; }

  void Steer() override;

 private:
  friend class NavAgent;
  friend class NavObstacle;
  friend class NavSurface;

  std::shared_ptr<const NavMesh> mesh;
  Roster<NavAgent> agents;
  Roster<NavObstacle> obstacles;
  std::vector<Vec3> crowd;  // the agents' places, then the obstacles'
};

}  // namespace windup
