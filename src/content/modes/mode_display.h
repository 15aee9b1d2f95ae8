#pragma once

#include <string>
#include <string_view>

#include "content/match/match_scene.h"
#include "content/ui/kit.h"

// The pieces that the modes' displays share.
namespace windup::ui {

// The row under the match clock.
Node AddModeRow(const MatchScene& scene, std::string name);

constexpr Plate CompassFace(const Hue& hue) { return WithRadius(ButtonPlate(hue), Plate::kRound); }
// The image "Face" with the image "Icon" on it, and round them the object "Arrow", for `PointArrow`.
Node AddCompass(Node parent, std::string name, std::string_view icon, const Hue& hue);

// A number or a time on a team's colour.
Node AddTeamFigure(Node parent, std::string name, int team, std::string text, float width);

// Tells each team's players what to do, until shortly after the battle has begun.
void AddGoalLine(const MatchScene& scene, PerTeam<std::string> goals);

}  // namespace windup::ui
