/*
 * Declares the match-wide remote calls, binds their handlers and sends them. One constant serves
 * both the handler and the sender of a call, so its arguments, receivers and permitted sender are
 * set in a single place. OnCreate binds the general calls to the arena and the scoreboard, and the
 * Bind methods add those of the flag, hill, payload and robot modes. The senders merely forward,
 * except SendEndGame, which also closes the local board.
 */
#include "core/net/arena_rpc_functions.h"

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/net/call_arguments.h"
#include "modes/flags/arena_ctf_controller.h"
#include "modes/hill/koth_manager.h"
#include "modes/payload/arena_payload_manager.h"
#include "modes/robots/arena_robots_controller.h"

namespace windup {
namespace {

// Buffered, unlike the other calls here, so that a client which joins later still receives the
// start of the battle.
constexpr RemoteCall<> kStartBattle{"RPC_StartBattle", To::OthersBuffered, From::Master};
constexpr RemoteCall<> kSpawnBot{"RPC_SpawnBot", To::Others, From::Master};
using Count = arg::Int<0, 1'000'000>;
// The order is player id, damage, kills, deaths, and it has to stay the same in the handler and in
// SendEndGame.
constexpr RemoteCall<arg::PlayerID, arg::Amount, Count, Count> kFinalTally{"RPC_FinalTally", To::Others, From::Master};
constexpr RemoteCall<> kEndGame{"RPC_EndGame", To::Others, From::Master};
constexpr RemoteCall<arg::Int<0>> kSyncWaitTime{"RPCSyncWaitTime", To::Others, From::Master};
// The upper bound is the last clip's number, since clips count from 0.
constexpr RemoteCall<arg::Int<0, ArenaManager::kClipCount - 1>> kPlayAudio{"RPC_PlayAudio", To::Others, From::Master};

using FlagStateNumber = arg::Int<0, kFlagStateCount - 1>;
// The flag state travels as a number. Its bound follows kFlagStateCount, so the handler's cast
// back to FlagState stays within the known states.
constexpr RemoteCall<arg::WideTeam, FlagStateNumber> kSetValiState{"RPC_SetValiState", To::Others, From::Master};
constexpr RemoteCall<arg::WideTeam> kOnAValiDone{"RPC_OnAValiDone", To::Others, From::Master};

// This team is a byte, unlike the int-sized one of the flag calls, which is why handler and sender
// take std::uint8_t here.
constexpr RemoteCall<arg::Team, int> kSetTime{"RPC_SetTime", To::Others, From::Master};
constexpr RemoteCall<> kEmptyPoint{"RPC_EmptyPoint", To::Others, From::Master};
constexpr RemoteCall<> kKothEndGame{"RPC_KothEndGame", To::Others, From::Master};

constexpr RemoteCall<> kDeployPayload{"RPC_DeployPayload", To::Others, From::Master};

constexpr RemoteCall<> kStartTimeLine{"RPC_StartTimeLine", To::Others, From::Master};
constexpr RemoteCall<bool> kSetSatrtBoom{"RPC_SetSatrtBoom", To::Others, From::Master};
constexpr RemoteCall<bool> kSetSpawnBot{"RPC_SetSpawnBot", To::Others, From::Master};
constexpr RemoteCall<> kStartTank{"RPC_StartTank", To::Others, From::Master};
constexpr RemoteCall<> kTankGo{"RPC_TankGo", To::Others, From::Master};

}  // namespace

void ArenaRPC_Functions::OnCreate() {
  instance = this;
  // The handlers look up the arena when a call arrives and not when they are bound, so the arena
  // need not exist yet at this point and may be replaced later.
  netView->On(kStartBattle, this, [] { ArenaManager::instan->StartBattle(); });
  netView->On(kSpawnBot, this, [] { ArenaManager::instan->SpawnBot(); });
  netView->On(kFinalTally, this, [](int playerID, float damage, int kills, int deaths) {
    // The braces fill Properties by position: damage, kill, deaths. Settle closes the whole board
    // with the first tally that arrives, so hits seen between two tallies no longer count, while
    // later tallies still overwrite their own records.
    MatchProperties::instance->Settle(playerID, {damage, kills, deaths});
  });
  netView->On(kEndGame, this, [] { ArenaManager::instan->BeginEndGame(); });
  netView->On(kSyncWaitTime, this, [](int seconds) { ArenaManager::instan->timeWaitBattle = seconds; });
  netView->On(kPlayAudio, this, [](int clip) { ArenaManager::instan->PlayAudio(clip); });
  BindFlags();
  BindHill();
  BindPayload();
  BindRobots();
}

void ArenaRPC_Functions::BindFlags() {
  netView->On(kSetValiState, this, [](int team, int state) {
    // The calls of all modes are bound in every match, so the mode's object is tested on each
    // arrival; a null one means that another mode is being played.
    if (ArenaCTFController::instan) ArenaCTFController::instan->SetValiState(team, static_cast<FlagState>(state));
  });
  netView->On(kOnAValiDone, this, [](int team) {
    if (ArenaCTFController::instan) ArenaCTFController::instan->OnCaptureDone(team);
  });
}

void ArenaRPC_Functions::BindHill() {
  netView->On(kSetTime, this, [](std::uint8_t team, int time) {
    if (KothManager::instan) KothManager::instan->SetTime(team, time);
  });
  netView->On(kEmptyPoint, this, [] {
    if (KothManager::instan) KothManager::instan->InitEmptyPoint();
  });
  netView->On(kKothEndGame, this, [] {
    if (KothManager::instan) KothManager::instan->EndGame();
  });
}

void ArenaRPC_Functions::BindPayload() {
  netView->On(kDeployPayload, this, [] {
    if (ArenaPayloadManager::instan) ArenaPayloadManager::instan->Deploy();
  });
}

void ArenaRPC_Functions::BindRobots() {
  using Robots = ArenaRobotsController;
  netView->On(kStartTimeLine, this, [] {
    // This call starts the sequence by a method, whereas kSetSatrtBoom below merely sets the
    // startBomb flag. The two are not interchangeable.
    if (Robots::instan) Robots::instan->StartBoom();
  });
  netView->On(kSetSatrtBoom, this, [](bool state) {
    if (Robots::instan) Robots::instan->startBomb = state;
  });
  netView->On(kSetSpawnBot, this, [](bool state) {
    if (Robots::instan) Robots::instan->spawnRobot = state;
  });
  netView->On(kStartTank, this, [] {
    if (Robots::instan) Robots::instan->StartTank();
  });
  netView->On(kTankGo, this, [] {
    if (Robots::instan) Robots::instan->TankGo();
  });
}

void ArenaRPC_Functions::SendStartBattle() { netView->Send(kStartBattle); }
void ArenaRPC_Functions::SendSpawnBot() { netView->Send(kSpawnBot); }

void ArenaRPC_Functions::SendEndGame() {
  MatchProperties& board = *MatchProperties::instance;
  // The board closes before the loop so that the figures sent are also the ones the master client
  // keeps. The tallies go out ahead of the end call, so that clients have the final figures when
  // BeginEndGame runs. The master client's own BeginEndGame is not called here and remains the
  // caller's job.
  board.Settle();
  for (const auto& [playerID, record] : board.AllProperties) {
    netView->Send(kFinalTally, playerID, record.damage, record.kill, record.deaths);
  }
  netView->Send(kEndGame);
}

void ArenaRPC_Functions::SyncWaitTimer(int seconds) { netView->Send(kSyncWaitTime, seconds); }
void ArenaRPC_Functions::SendPlayAudio(int clip) { netView->Send(kPlayAudio, clip); }

void ArenaRPC_Functions::SendSetVali(int team, FlagState state) {
  // The cast matches the number type of kSetValiState; the handler reverses it.
  netView->Send(kSetValiState, team, static_cast<int>(state));
}
void ArenaRPC_Functions::SendOnAValiDone(int team) { netView->Send(kOnAValiDone, team); }

void ArenaRPC_Functions::SendSetTime(std::uint8_t team, int time) { netView->Send(kSetTime, team, time); }
void ArenaRPC_Functions::SendInitEmptyPoint() { netView->Send(kEmptyPoint); }
void ArenaRPC_Functions::SendKothEndGame() { netView->Send(kKothEndGame); }

void ArenaRPC_Functions::SendDeployPayload() { netView->Send(kDeployPayload); }

void ArenaRPC_Functions::SendStartTimeLine() { netView->Send(kStartTimeLine); }
void ArenaRPC_Functions::SendSetSatrtBoom(bool state) { netView->Send(kSetSatrtBoom, state); }
void ArenaRPC_Functions::SendSetSpawnBot(bool state) { netView->Send(kSetSpawnBot, state); }
void ArenaRPC_Functions::SendStartTank() { netView->Send(kStartTank); }
void ArenaRPC_Functions::SendTankGo() { netView->Send(kTankGo); }

}  // namespace windup
