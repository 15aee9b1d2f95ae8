/*
 * Runs the clocks of king of the hill. Once a second the master client takes a second from the
 * owner of the point through `SetTime`, which sends and shows it; the other clients learn both the
 * time and the owner from that call. On a neutral point both clocks stand still. A new master
 * client goes on from the times it last heard, and a clock at zero ends the match.
 */
#include "modes/hill/koth_manager.h"

#include <algorithm>

#include "core/match/arena_manager.h"
#include "core/net/arena_rpc_functions.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "heroes/character.h"
#include "modes/direction_arrow.h"
#include "platform/audio/audio.h"
#include "platform/realtime/realtime.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace windup {

void KothManager::OnCreate() {
  instan = this;
  timefTeams.fill(GameManagerAll::instan->timePointKoth);
  for (const int team : {kRedTeam, kBlueTeam}) txtTimeOfTeams[team]->text = ClockText(timefTeams[team]);
  ShowOwner(kNeutral);
  ArenaManager::instan->OnGameStarted.Connect(this, &KothManager::StartBattle);
  ArenaManager::instan->OnSpawnCharacter.Connect(this, &KothManager::SetCharacter);
}

void KothManager::OnUpdate() {
  if (player) PointArrow(*direcValies, *player, point->Position());
}

void KothManager::SetCharacter(Character& hero) { player = hero.object; }

void KothManager::StartBattle() {
  if (Current<Realtime>().IsMaster()) StartCountTimePoint();
  // Every client listens, since any of them may have to take over the count.
  ArenaManager::instan->OnSwitchMasterClient.Connect(this, &KothManager::OnSwitchMasterClient);
}

void KothManager::OnSwitchMasterClient() { Current<Realtime>().IsMaster() ? StartCountTimePoint() : countdown.Stop(); }

void KothManager::StartCountTimePoint() {
  // Two counts at once would take two seconds for each one that passes.
  if (!countdown.IsRunning()) countdown = StartRoutine(CountTimePoint());
}

Routine KothManager::CountTimePoint() {
  while (!ArenaManager::instan->endGame && Current<Realtime>().IsMaster()) {
    if (pointOwer != kNeutral) {
      // The last second is sent too: without it, one second left on both sides would be a tie on the other clients.
      SetTime(pointOwer, std::max(timefTeams[pointOwer] - 1, 0));
      if (timefTeams[pointOwer] == 0) co_return EndGame();
    }
    co_await Seconds(1);
  }
}

void KothManager::SetTime(std::uint8_t team, int time) {
  if (time < 0) return;
  if (Current<Realtime>().IsMaster()) ArenaRPC_Functions::instance->SendSetTime(team, time);
  // News to the other clients; on the master client the point has already set it.
  pointOwer = team;
  timefTeams[team] = time;
  txtTimeOfTeams[team]->text = ClockText(time);
  ShowOwner(team);
  // Compared with the last owner whose time ran, because `pointOwer` has already changed on the
  // master client. `InitEmptyPoint` leaves this value alone, so a team that loses the point to
  // nobody and retakes it makes no sound; a change from one team to the other does.
  if (std::exchange(lastOwnerHeard, team) != team) Audio::Play(capturedSound);
}

void KothManager::InitEmptyPoint() {
  if (Current<Realtime>().IsMaster()) ArenaRPC_Functions::instance->SendInitEmptyPoint();
  pointOwer = kNeutral;
  ShowOwner(kNeutral);
}

void KothManager::ShowOwner(int owner) {
  // `kNeutral` is -1 and must never index the arrays of the teams.
  teamPointImg->sprite = owner == kNeutral ? emptyPoint : teamPoints[owner];
  pointBase->materials = owner == kNeutral ? emptyPointBase : teamPointBase[owner];
}

// Less time left means a longer hold: with red at 30 seconds and blue at 12, blue wins.
int KothManager::GetTeamWin() const { return timefTeams[kRedTeam] >= timefTeams[kBlueTeam] ? kBlueTeam : kRedTeam; }

void KothManager::EndGame() {
  ArenaManager& arena = *ArenaManager::instan;
  // A match that is already over must not show its outcome or end a second time.
  if (arena.endGame) return;
  if (Current<Realtime>().IsMaster()) ArenaRPC_Functions::instance->SendKothEndGame();
  arena.PlayOutcome(GetTeamWin() == arena.playerTeam);
  arena.BeginEndGame();
}

}  // namespace windup
