/*
 * Keeps the score of capture the flag in step on all clients. The master client sends each change
 * of a flag and each capture before applying it, and the same methods merely apply it elsewhere.
 * Reaching `playTo` settles the winner; until then the captures are compared.
 */
#include "modes/flags/arena_ctf_controller.h"

#include "core/match/arena_manager.h"
#include "core/net/arena_rpc_functions.h"
#include "heroes/character.h"
#include "modes/direction_arrow.h"
#include "modes/flags/home_ctf_controller.h"
#include "modes/flags/vali_controller.h"
#include "platform/audio/audio.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace windup {
namespace {

constexpr float kTimeBetweenCaptures = 10;  // seconds

}  // namespace

void ArenaCTFController::OnCreate() {
  // An earlier instance that still exists goes, with its whole object, before this one takes its
  // place.
  if (instan) Destroy(*instan->object);
  instan = this;
  ArenaManager::instan->OnSpawnCharacter.Connect(this, &ArenaCTFController::SetCharacter);
}

void ArenaCTFController::SetCharacter(Character& hero) { player = hero; }

void ArenaCTFController::OnUpdate() {
  if (!player) return;
  for (const Ref<ValiController>& flag : valies) {
    // A flag in the player's own hands lies in no direction, so its arrow shows the way home.
    const Object& goal = flag->hoilder.Get() == player.Get() ? *homes[player->team]->object : *flag->object;
    PointArrow(*direcValies[flag->team], *player->object, goal.Position());
  }
}

void ArenaCTFController::SetValiState(int team, FlagState state) {
  // The check also keeps a client that was told of the change from sending it on again.
  if (Current<Realtime>().IsMaster()) ArenaRPC_Functions::instance->SendSetVali(team, state);
  ShowValiState(team, state);
}

void ArenaCTFController::ShowValiState(int team, FlagState state) {
  valiStates[team]->sprite = statesSprite[static_cast<int>(state)];
}

void ArenaCTFController::OnCaptureDone(int team) {
  if (Current<Realtime>().IsMaster()) {
    // Only the master client enforces the gap. Elsewhere, two captures delivered close together
    // would look too near each other, and one would be lost from the score.
    if (Time::Now() < nextTime) return;
    nextTime = Time::Now() + kTimeBetweenCaptures;
    ArenaRPC_Functions::instance->SendOnAValiDone(team);
  }
  txtCaptureTeam[team]->text = std::to_string(++captureOfTeams[team]);
  Audio::Play(capturedSound);
  // With `playTo` at 2, a team's first capture returns here and its second ends the match.
  if (captureOfTeams[team] < playTo) return;
  teamWin = team;
  ArenaManager::instan->BeginEndGame();
}

int ArenaCTFController::GetTeamWin() const {
  // Set only when a team reached `playTo`. Otherwise 1 capture to 0 wins, and 1 to 1 gives
  // `kNoTeam`.
  if (teamWin != kNoTeam) return teamWin;
  if (captureOfTeams[kRedTeam] == captureOfTeams[kBlueTeam]) return kNoTeam;
  return captureOfTeams[kRedTeam] > captureOfTeams[kBlueTeam] ? kRedTeam : kBlueTeam;
}

std::optional<int> ArenaCTFController::WinningTeam() const {
  const int winner = GetTeamWin();
  return winner == kNoTeam ? std::nullopt : std::optional(winner);
}

}  // namespace windup
