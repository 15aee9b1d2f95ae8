/*
 * Shows a room's name and occupancy in the list, and Join passes the name to
 * LobbyMainPanel::JoinRoom, which may still refuse over the ping.
 */
#pragma once

#include <string>

#include "frontend/lobby/lobby_main_panel.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// One line of the room list.
class RoomListEntry : public Component {
 public:
  void Initialize(std::string name, int currentPlayers, int maxPlayers) {
    RoomNameText->text = roomName = std::move(name);
    RoomPlayersText->text = fmt::format("{} / {}", currentPlayers, maxPlayers);
  }

  void Join() { LobbyMainPanel::instan->JoinRoom(roomName); }

  Ref<Text> RoomNameText;
  Ref<Text> RoomPlayersText;

 private:
  // Kept apart from the label, so joining does not depend on displayed text.
  std::string roomName;
};

}  // namespace windup
