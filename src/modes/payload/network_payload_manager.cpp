#include "modes/payload/network_payload_manager.h"

#include "core/match/arena_manager.h"
#include "modes/payload/arena_payload_manager.h"
#include "modes/rail/coasterfollower_adv.h"
#include "platform/realtime/realtime.h"

namespace windup {

void NetworkPayloadManager::OnCreate() {
  Current<Realtime>().onMasterChanged.Connect(this, &NetworkPayloadManager::OnMasterChanged);
}

void NetworkPayloadManager::OnMasterChanged() {
  // Before the battle the cart must stand, and `StartBattle` will set it going.
  if (Current<Realtime>().IsMaster() && ArenaManager::instan->startedGame) {
    ArenaPayloadManager::instan->coasterfollowerAdv->SetNew();
  }
}

}  // namespace windup
