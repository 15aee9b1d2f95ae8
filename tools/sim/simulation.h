#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "core/scene_ids.h"
#include "sim/playground.h"

namespace windup {

struct SimulationPlan {
  int scene = kFirstMatchScene;
  HeroId hero = kScout;  // of every player; the players stand idle
  int clients = 1;
  std::optional<float> masterLeavesAt;  // seconds after the heroes have appeared
  Playground::Settings playground;
};

// Plays one whole match, up to the payment of the coins, and reports on it. Throws if the match does not end.
nlohmann::ordered_json Simulate(const SimulationPlan& plan);

}  // namespace windup
