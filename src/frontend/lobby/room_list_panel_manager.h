#pragma once

#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// While the room list is open: keeps the client in the lobby, and shows the state of the connection.
class RoomListPanelManager : public Component {
 public:
  void OnEnable() override { StartRoutine(WatchConnection()); }
  void OnUpdate() override;

  Ref<Text> txtPing;
  Ref<Object> rooms;
  // One of these stands in for an empty list.
  Ref<Object> noRoomsHint;
  Ref<Object> connectingHint;
  Ref<Object> noConnectionHint;

 private:
  Routine WatchConnection();
};

}  // namespace windup
