/*
 * Refreshes the ping once a second and the hints on every update, all from Realtime's current
 * state.
 */
#include "frontend/lobby/room_list_panel_manager.h"

#include "platform/realtime/realtime.h"

namespace windup {

Routine RoomListPanelManager::WatchConnection() {
  Realtime& realtime = Current<Realtime>();
  while (true) {
    txtPing->text = realtime.IsConnected() ? fmt::format("Ping: {}ms", realtime.PingMs()) : "No Connected";
    // Repeated on each round, so the client gets back into the lobby after a connection is
    // restored.
    realtime.JoinLobby();
    co_await Seconds(1);
  }
}

void RoomListPanelManager::OnUpdate() {
  const Realtime& realtime = Current<Realtime>();
  noRoomsHint->SetActive(realtime.IsConnected() && rooms->ChildCount() == 0);
  connectingHint->SetActive(realtime.IsConnecting());
  noConnectionHint->SetActive(!realtime.IsConnected() && !realtime.IsConnecting());
}

}  // namespace windup
