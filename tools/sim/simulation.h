#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "core/scene_ids.h"
#include "sim/playground.h"

namespace windup {

// The stretches of a match, in order, as one client lives them.
enum class MatchPhase {
  Countdown,  // from the moment that the heroes appear
  Battle,
  EndSequence,  // from the end of play
  CoinCredit,   // from the moment that the client asks the backend for its coins
};

// Something that happens to one player, or to the relay, in the course of a match.
struct Mishap {
  enum class Kind {
    Leaves,
    Vanishes,   // without a word to the relay
    Pauses,     // the app is in the background for `seconds`
    RelayDies,  // without a word to anyone; `player` only keeps the time
  };

  Kind kind = Kind::Leaves;
  int player = 0;  // the first is the master client
  MatchPhase phase = MatchPhase::Countdown;
  float at = 0;  // seconds after the phase has begun for the player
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

// Plays one whole match, up to the payment of the coins, and reports on it. Throws if the match does not end. The
// players stand idle, but each presses "Retry" when it has lost its connection.
nlohmann::ordered_json Simulate(const SimulationPlan& plan);

}  // namespace windup
