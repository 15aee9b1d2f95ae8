/*
 * Carries the start of a match between the players in a room. The handlers and the Send methods
 * share the constants below, so both ends agree on a call's name, arguments, receivers and
 * permitted sender.
 */
#include "frontend/lobby/home_rpc_functions.h"

#include "core/scene_ids.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/lobby_main_panel.h"

namespace windup {
namespace {

using MatchSceneIndex = arg::Int<kFirstMatchScene, kFirstMatchScene + kMapSlotCount - 1>;

constexpr RemoteCall<> kStartMatching{"RPC_StartMatching", To::Others, From::Master};
// The argument's type limits it to the match scenes, one for each map slot.
constexpr RemoteCall<MatchSceneIndex> kSwitchScene{"RPC_SwithScene", To::Others, From::Master};
constexpr RemoteCall<int> kLeaveRoom{"RPC_LeaveRoom", To::Master, From::Anyone};
constexpr RemoteCall<> kLoadingScene{"RPC_LoadingScene", To::Others, From::Master};

}  // namespace

void HomeRPCFunctions::OnCreate() {
  instan = this;
  // Receivers are not the master, so StartMatching does not send the call on again.
  netView->On(kStartMatching, this, [] { HomeManager::instan->StartMatching(); });
  netView->On(kSwitchScene, this, [](int buildIndex) { HomeManager::instan->SwitchScene(buildIndex); });
  netView->On(kLoadingScene, this, [] { HomeManager::instan->LoadSceneBar(); });
  netView->On(kLeaveRoom, this, [](int actor, const Caller& caller) {
    // The number sent must be the caller's own, so players can remove only themselves.
    if (actor == caller.actor) LobbyMainPanel::KickPlayer(actor);
  });
}

void HomeRPCFunctions::SendStartMatching() { netView->Send(kStartMatching); }
void HomeRPCFunctions::SendSwitchScene(int buildIndex) { netView->Send(kSwitchScene, buildIndex); }
void HomeRPCFunctions::SendLeaveRoom(int actor) { netView->Send(kLeaveRoom, actor); }

}  // namespace windup
