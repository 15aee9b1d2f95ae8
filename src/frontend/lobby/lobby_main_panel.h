#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/lobby/inside_room_manager.h"
#include "frontend/lobby/player_list_entry.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The home scene's side of the multiplayer service. Each section below has a source file of its own.
class LobbyMainPanel : public Component {
 public:
  static inline Instance<LobbyMainPanel> instan;

  // The connection, the room list, and the ways into a room

  enum FunctionButton { kRoomButton, kCreateButton, kJoinButton, kPlayButton, kFunctionButtonCount };

  void OnCreate() override;
  void OnStart() override;

  void Reconnect();
  void ConnectTo() { Current<Realtime>().Disconnect(); }
  void OnRoomListButtonClicked();
  void OnBackButtonClicked();
  void SelectCreateRoom();
  void OnCreateRoomButtonClicked();
  void OnBtnJoinRoomByNameClick();
  void JoinRoomByName() { JoinRoom(txtRoomNameToJoin->Value()); }
  void CancelJoinRoomByName() { OnRoomListButtonClicked(); }
  void JoinRoom(std::string name);
  void TurnoffPanelOutRoom() { PanelOutRoom->SetActive(false); }

  // Shows one of the four panels, or none of them for null.
  void SetActivePanel(Ref<Object> panel);
  void SetKeyPanelActive();
  void SetFunctionButton(bool isInRoom);
  void SetFunctionButtonInConnect(bool isConnected);

  std::array<Ref<Object>, kFunctionButtonCount> functionBtn;
  Ref<Object> keyPanel;  // the currencies
  Ref<Object> RoomListPanel;
  Ref<Dropdown> dropDownRegions;
  Ref<Object> RoomListContent;
  Template RoomListEntryTemplate;
  Ref<Object> CreateRoomPanel;
  Ref<InputField> RoomNameInputField;
  Ref<InputField> MaxPlayersInputField;
  Ref<Toggle> togglePublic;
  Ref<Object> joinRoomByNamePanel;
  Ref<InputField> txtRoomNameToJoin;
  Ref<Object> roomFullNotifi;  // why a room cannot be entered
  Ref<Text> joinFailMess;
  Ref<Object> PanelOutRoom;  // why the player is no longer in the room
  Ref<Text> txtOutRoomMess;
  bool singlePlayer = false;  // the room is one for playing with bots

 private:
  void OnRegionChosen(int index);
  void OnConnected();
  void OnDisconnected(DisconnectReason reason);
  void OnRoomList(const std::vector<RoomListing>& rooms);
  void OnCreateRefused(const std::string& reason);
  void ShowRefusal(const std::string& reason);
  bool CheckPing();

  // The room

 public:
  // The first three are the master client's.
  static void SwitchGameMode(int slot);
  static void SetAutoMatching(bool on);
  static void KickPlayer(int playerID);
  static void ChangeHero(int heroID);
  static bool CheckPlayersReady();
  static int GetPlayerInATeam(int team);
  static void SetListActorNumber();

  void OnLeaveGameButtonClicked() { Current<Realtime>().LeaveRoom(); }
  void OnStartGameButtonClicked();
  void OnChangeClassButtonClicked();
  void ReturnInsideRoom() { SetActivePanel(InsideRoomPanel); }
  void BackToRoom();
  void UpdateStartButton() { StartGameButton->SetActive(CheckPlayersReady()); }

  Ref<Object> InsideRoomPanel;
  Ref<Text> txtCurrentRoom;
  Ref<Object> playerList;
  Template PlayerListEntryTemplate;
  Ref<Object> StartGameButton;

 private:
  void OnRoomJoined();
  void OnRoomLeft();
  void OnPlayerJoined(const RoomMember& player);
  void OnPlayerLeft(const RoomMember& player);
  void OnPlayerProperties(const RoomMember& player, const Properties& changes);
  void OnRoomProperties(const Properties& changes);
  void OnMasterChanged();
  PlayerListEntry& AddLine(const RoomMember& player);
  void OnMembersChanged();
  void ArrangeTeams();

  std::map<int, Ref<PlayerListEntry>> playerListEntries;  // by actor number; empty in a room for playing with bots
  bool started = false;
};

}  // namespace windup
