#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "core/scene_ids.h"
#include "sim/playground.h"

namespace windup {

// Something that happens to one player in the course of a match.
struct Mishap {
  enum class Kind {
    Leaves,
    Vanishes,  // without a word to the relay
    Pauses,    // the app is in the background for `seconds`
  };

  Kind kind = Kind::Leaves;
  int player = 0;  // the first is the master client
  float at = 0;    // seconds after the heroes have appeared
  float seconds = 0;
};

struct SimulationPlan {
  int scene = kFirstMatchScene;
  HeroId hero = kScout;  // of every player; the players stand idle
  int clients = 1;
  std::optional<float> masterLeavesAt;  // seconds after the heroes have appeared
  Playground::Settings playground;
  protocol::LineConditions line;  // of every player
  std::optional<Mishap> mishap;
};

// Plays one whole match, up to the payment of the coins, and reports on it. Throws if the match does not end.
nlohmann::ordered_json Simulate(const SimulationPlan& plan);

}  // namespace windup
