#include "core/match/arena_network_manager.h"

#include "core/match/arena_manager.h"
#include "platform/realtime/realtime.h"

namespace windup {

void ArenaNetworkManager::OnCreate() {
  Realtime& realtime = Current<Realtime>();
  realtime.onPlayerLeft.Connect(this, [&realtime](const RoomMember&) {
    if (realtime.IsMaster()) ArenaManager::instan->OnSwitchMaster();
  });
  realtime.onMasterChanged.Connect(this, [] { ArenaManager::instan->OnSwitchMasterClient.Emit(); });
}

}  // namespace windup
