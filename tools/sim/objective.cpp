#include "sim/objective.h"

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "modes/flags/arena_ctf_controller.h"
#include "modes/hill/koth_manager.h"

namespace windup {

nlohmann::ordered_json ObjectiveWatch::Describe() const {
  const MatchProperties& board = *MatchProperties::instance;
  switch (ArenaManager::instan->gameMode) {
    case ArenaMode::ScoreMatch: return {{"scores", {board.GetTeamScore(kRedTeam), board.GetTeamScore(kBlueTeam)}}};
    case ArenaMode::CaptureTheFlag: return {{"captures", ArenaCTFController::instan->captureOfTeams}};
    case ArenaMode::KingOfTheHill: return {{"pointSeconds", KothManager::instan->timefTeams}};
    default: return nlohmann::ordered_json::object();
  }
}

}  // namespace windup
