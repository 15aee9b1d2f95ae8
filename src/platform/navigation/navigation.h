#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/nav_mesh.h"
#include "platform/world/roster.h"
#include "platform/world/system.h"

namespace windup {

class NavAgent;

// Walks the live agents over the scene's navigation mesh, which a NavSurface provides.
class Navigation : public System {
 public:
  // Null while the scene has none.
  const std::shared_ptr<const NavMesh>& Mesh() const { return mesh; }

  void Steer() override;

 private:
  friend class NavAgent;
  friend class NavSurface;

  std::shared_ptr<const NavMesh> mesh;
  Roster<NavAgent> agents;
  std::vector<Vec3> crowd;
};

}  // namespace windup
