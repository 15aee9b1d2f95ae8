#pragma once

#include "content/match/match_scene.h"
#include "content/ui/node.h"
#include "modes/deploy_rules.h"

namespace windup {

class CameraShake;

// Gives the rules their target, and the camera and firework of the scene there. Returns the camera's jolt, for whatever
// thumps in that scene.
CameraShake& AddDeployScene(const MatchScene& scene, DeployRules& rules);

// A big firework that is heard all over the map.
Template GrandFirework(const char* effect);

// Returns a row with a compass and the bar "Bar", which shows how near the bomb is to the target.
ui::Node AddDeployDisplay(const MatchScene& scene, std::string name, std::string_view icon);

}  // namespace windup
