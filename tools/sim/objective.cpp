/*
 * Supplies the part of the report that depends on the mode. Bomb pickups are counted frame by
 * frame, as they leave no total to read; the other figures are read from the mode's controllers
 * when Describe is called, so the match has to be still loaded then.
 */
#include "sim/objective.h"

#include "bots/ai_robot_controller.h"
#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "modes/flags/arena_ctf_controller.h"
#include "modes/hill/koth_manager.h"
#include "modes/payload/arena_payload_manager.h"
#include "modes/rail/coasterfollower_adv.h"
#include "modes/robots/arena_robots_controller.h"
#include "modes/robots/bomb_robots_controller.h"

namespace windup {

void ObjectiveWatch::OnUpdate() {
  // Without a robots controller there is no bomb to follow.
  if (!ArenaRobotsController::instan) return;
  const AIRobotController* holder = ArenaRobotsController::instan->bombController->holder.Get();
  // The exchange stores the new holder and returns the old one, so only a change to somebody
  // counts: nobody, A, A, B, nobody makes two pickups.
  if (std::exchange(bombHolder, holder) != holder && holder) ++bombPickups;
}

nlohmann::ordered_json ObjectiveWatch::Describe() const {
  const MatchProperties& board = *MatchProperties::instance;
  switch (ArenaManager::instan->gameMode) {
    case ArenaMode::ScoreMatch: return {{"scores", {board.GetTeamScore(kRedTeam), board.GetTeamScore(kBlueTeam)}}};
    case ArenaMode::CaptureTheFlag: return {{"captures", ArenaCTFController::instan->captureOfTeams}};
    case ArenaMode::KingOfTheHill: return {{"pointSeconds", KothManager::instan->timefTeams}};
    case ArenaMode::Payload: return {{"cartProgress", ArenaPayloadManager::instan->coasterfollowerAdv->Progress()}};
    case ArenaMode::Robots:
      return {{"bombPickups", bombPickups}, {"tankStarted", ArenaRobotsController::instan->startedTank}};
    default: return nlohmann::ordered_json::object();
  }
}

}  // namespace windup
