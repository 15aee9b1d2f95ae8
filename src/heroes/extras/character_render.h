#pragma once

#include <vector>

#include "core/teams.h"
#include "platform/render/mesh_renderer.h"

namespace windup {

// Dresses a model's meshes for the blue team.
class CharacterRender : public Component {
 public:
  void InitTeam(int team) {
    if (team != kBlueTeam) return;
    for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->materials = materialGroups.at(i);
  }

  std::vector<Ref<MeshRenderer>> renderers;
  std::vector<Materials> materialGroups;  // one for each renderer
};

}  // namespace windup
