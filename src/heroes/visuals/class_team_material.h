#pragma once

#include "core/teams.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/engine.h"

namespace windup {

// Gives a hero on show, with all that it holds and wears, the colour of a team.
class ClassTeamMaterial : public Component {
 public:
  // A player who has not picked a team is shown in blue.
  void SetTeam(int team) { PaintTeam(*object, kTeamColors[team <= kRedTeam ? kRedTeam : kBlueTeam]); }
};

}  // namespace windup
