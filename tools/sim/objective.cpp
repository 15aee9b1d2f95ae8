#include "sim/objective.h"

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"

namespace windup {

nlohmann::ordered_json ObjectiveWatch::Describe() const {
  const MatchProperties& board = *MatchProperties::instance;
  switch (ArenaManager::instan->gameMode) {
    case ArenaMode::ScoreMatch: return {{"scores", {board.GetTeamScore(kRedTeam), board.GetTeamScore(kBlueTeam)}}};
    default: return nlohmann::ordered_json::object();
  }
}

}  // namespace windup
