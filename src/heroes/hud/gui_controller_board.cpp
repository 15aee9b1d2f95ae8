/*
 * Keeps the match board: gives characters their rows, covers the rows of the dead, and turns the
 * match records into tables and a result for the local player. SetResult opens the panel and
 * refreshes it through SetBoardText, which zeroes the scores, fills the tables and only then
 * settles the winner, because the fallback compares the scores that the filling has just stored.
 * EndSequence runs the same refresh when the match ends, spread over three seconds.
 */
#include "core/match/arena_manager.h"
#include "core/match/coin_end_game.h"
#include "core/match/match_properties.h"
#include "core/match/mode_rules.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "heroes/character.h"
#include "heroes/hud/gui_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace windup {

void GUIController::SetUIAllCharacter(const Sprite& avatar, const Sprite& heroClass, Character& newcomer) {
  for (int row = newcomer.team * kTeamSize; row < (newcomer.team + 1) * kTeamSize; ++row) {
    // The insert fails for a row that is already taken, so the search moves on. If the whole team
    // is taken, nothing is drawn and indexInGui stays as it was.
    if (!indexAvtUsed.insert(row).second) continue;
    heroAvatasInMatch[row]->sprite = avatar;
    heroAvatasInMatch[row]->object->Parent()->SetActive(true);
    heroClasses[row]->sprite = heroClass;
    newcomer.indexInGui = row;
    return;
  }
}

void GUIController::CoverRow(const Character& dead, int seconds) {
  if (dead.indexInGui == Character::kNoRow) return;
  hideAvatas[dead.indexInGui]->SetActive(true);
  txtTimeLeftPlayers[dead.indexInGui]->text = std::to_string(seconds);
}

void GUIController::UncoverRow(const Character& revived) {
  if (revived.indexInGui != Character::kNoRow) hideAvatas[revived.indexInGui]->SetActive(false);
}

void GUIController::SetBoardText() {
  scores = {};
  // Impostor mode has its scores zeroed too, but fills no tables and leaves the result text as it
  // stands.
  if (IsMode(ArenaMode::Impostor)) return;
  FillTables();
  txtHint->text = Random::Pick(ArenaManager::hints);

  const Ref<ModeRules> rules = ArenaManager::instan->rules;
  const std::optional<int> winner = rules ? rules->WinningTeam() : std::nullopt;
  // A winner named by the mode's rules goes before the scores, which decide only when there are no
  // rules or they name nobody.
  winner ? SetWinner(*winner) : SetWinByScore();
}

void GUIController::FillTables() {
  FillRows(kRedTeam);
  // Against robots the blue rows are left alone and the blue score stays 0.
  if (!IsMode(ArenaMode::Robots)) FillRows(kBlueTeam);
}

void GUIController::FillRows(int team) {
  const MatchProperties& board = *MatchProperties::instance;
  for (int row = team * kTeamSize; row < (team + 1) * kTeamSize; ++row) {
    const Character* player = board.GetPlayerCharacterInGui(row);
    const auto record = player ? board.AllProperties.find(player->playerID) : board.AllProperties.end();
    // A row without a player, or whose player has no record yet, keeps its earlier text.
    if (record == board.AllProperties.end()) continue;
    txtPlayerName[row]->text = player->characterName;
    txtDamage[row]->text = WholeNumberText(record->second.damage);
    txtKills[row]->text = std::to_string(record->second.kill);
    txtDeaths[row]->text = std::to_string(record->second.deaths);
  }
  scores[team] = board.GetTeamScore(team);
  txtTeamScore[team]->text = std::to_string(scores[team]);
}

void GUIController::SetWinByScore() {
  // At 3 to 3 this picks blue first, and the next line then overwrites the wording with the draw.
  SetWinner(scores[kRedTeam] > scores[kBlueTeam] ? kRedTeam : kBlueTeam);
  if (scores[kRedTeam] == scores[kBlueTeam]) txtResult->text = "Match Draw";
}

void GUIController::SetWinner(int team) {
  txtResult->text = team == ArenaManager::instan->playerTeam ? "Victory" : "Defeated";
}

void GUIController::SetResult() {
  endGamePanel->SetActive(true);
  SetBoardText();
  const int team = ArenaManager::instan->playerTeam;
  playerResult[team]->color = plaerResultColor[team];
}

void GUIController::_HideBoard() {
  // After the end of the match the board can no longer be closed, not even through ToggleBoard.
  if (!ArenaManager::instan->endGame) endGamePanel->SetActive(false);
}

void GUIController::ToggleBoard() { endGamePanel->IsActive() ? _HideBoard() : SetResult(); }

void GUIController::ShowResultEndGame() { StartRoutine(EndSequence()); }

Routine GUIController::EndSequence() {
  HideNotice();
  HideRespawnCount();
  LowerScope();
  SetBoardText();
  txtResult->object->SetActive(true);

  co_await Seconds(1);
  SetResult();
  if (IsMode(ArenaMode::Impostor)) ArenaManager::instan->camFPS->SetActive(false);

  co_await Seconds(2);
  const int advertSwitch = GameManagerAll::instan->QC;
  // A QC of 0 or 3 hides the advert button, while 1 or 2 shows it.
  wathcAdsDonate->SetActive(advertSwitch != 0 && advertSwitch != 3);
  CoinEndGame::instan->CoinEndGameActive();
}

}  // namespace windup
