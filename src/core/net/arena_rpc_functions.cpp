#include "core/net/arena_rpc_functions.h"

#include "core/match/arena_manager.h"
#include "core/net/call_arguments.h"

namespace windup {
namespace {

constexpr RemoteCall<> kStartBattle{"RPC_StartBattle", To::OthersBuffered, From::Master};
constexpr RemoteCall<> kSpawnBot{"RPC_SpawnBot", To::Others, From::Master};
constexpr RemoteCall<> kEndGame{"RPC_EndGame", To::Others, From::Master};
constexpr RemoteCall<arg::Int<0>> kSyncWaitTime{"RPCSyncWaitTime", To::Others, From::Master};
constexpr RemoteCall<arg::Int<0, ArenaManager::kClipCount - 1>> kPlayAudio{"RPC_PlayAudio", To::Others, From::Master};

}  // namespace

void ArenaRPC_Functions::OnCreate() {
  instance = this;
  netView->On(kStartBattle, this, [] { ArenaManager::instan->StartBattle(); });
  netView->On(kSpawnBot, this, [] { ArenaManager::instan->SpawnBot(); });
  netView->On(kEndGame, this, [] { ArenaManager::instan->BeginEndGame(); });
  netView->On(kSyncWaitTime, this, [](int seconds) { ArenaManager::instan->timeWaitBattle = seconds; });
  netView->On(kPlayAudio, this, [](int clip) { ArenaManager::instan->PlayAudio(clip); });
}

void ArenaRPC_Functions::SendStartBattle() { netView->Send(kStartBattle); }
void ArenaRPC_Functions::SendSpawnBot() { netView->Send(kSpawnBot); }
void ArenaRPC_Functions::SendEndGame() { netView->Send(kEndGame); }
void ArenaRPC_Functions::SyncWaitTimer(int seconds) { netView->Send(kSyncWaitTime, seconds); }
void ArenaRPC_Functions::SendPlayAudio(int clip) { netView->Send(kPlayAudio, clip); }

}  // namespace windup
