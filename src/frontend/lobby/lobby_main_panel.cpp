/*
 * Drives the connection and the ways into a room from the home scene. Buttons send requests to
 * Realtime, and the answers come back as events whose handlers, connected in OnCreate, switch the
 * panels and buttons. Joining by list or by name meets in JoinRoom, and both joining and creating
 * pass CheckPing first. Once a room is joined, the handlers for its members and properties take
 * over.
 */
#include "frontend/lobby/lobby_main_panel.h"

#include <algorithm>

#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/discard.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/room_list_entry.h"
#include "frontend/lobby/room_properties.h"

namespace windup {
namespace {

constexpr int kWorstPing = 400;  // milliseconds
constexpr int kDefaultRoomSize = 5;
constexpr int kSeatKeptMs = 30'000;

// In the order of `protocol::kRegions`.
constexpr std::array<const char*, protocol::kRegions.size()> kRegionNames = {
    "Asia",         "Australia",    "Canada, East",  "Europe",      "India",  "Japan",     "Russia",
    "Russia, East", "South Africa", "South America", "South Korea", "Turkey", "USA, East", "USA, West"};

// Without the cluster that may follow it.
std::string RegionCode() { return Split(Current<Realtime>().Region(), '/').front(); }

// The configured maximum is forced into the permitted range: 0 gives 1, and a value above
// kMaxRoomPlayers gives kMaxRoomPlayers.
int LargestRoom() { return std::clamp(GameManagerAll::instan->maxPlayer, 1, protocol::kMaxRoomPlayers); }

// A number out of range falls back to the default instead of the nearest limit, and the result is
// then capped. With LargestRoom() at 4, a typed 3 stays 3, while 0 or text that is no number
// becomes 5 and is cut to 4.
int RoomSizeFrom(std::string_view typed) {
  const int wanted = ParseInt(typed).value_or(0);
  return std::min(wanted >= 1 && wanted <= protocol::kMaxRoomPlayers ? wanted : kDefaultRoomSize, LargestRoom());
}

// A region that is not in the list leaves the selection as it was. Selecting the current region
// starts no new connection, because OnRegionChosen compares the codes first.
void SelectCurrentRegion(Dropdown& regions) {
  const auto region = std::ranges::find(protocol::kRegions, RegionCode());
  if (region != protocol::kRegions.end()) regions.SetValue(static_cast<int>(region - protocol::kRegions.begin()));
}

}  // namespace

void LobbyMainPanel::OnCreate() {
  instan = this;
  Realtime& realtime = Current<Realtime>();
  realtime.SetFollowsLevel(true);
  realtime.onConnected.Connect(this, &LobbyMainPanel::OnConnected);
  realtime.onDisconnected.Connect(this, &LobbyMainPanel::OnDisconnected);
  // The room list is only meaningful inside the lobby, so leaving it empties the list.
  realtime.onLobbyLeft.Connect(this, [this] { OnRoomList({}); });
  realtime.onRoomList.Connect(this, &LobbyMainPanel::OnRoomList);
  realtime.onCreateRefused.Connect(this, &LobbyMainPanel::OnCreateRefused);
  realtime.onJoinRefused.Connect(this, &LobbyMainPanel::ShowRefusal);
  realtime.onRoomJoined.Connect(this, &LobbyMainPanel::OnRoomJoined);
  realtime.onRoomLeft.Connect(this, &LobbyMainPanel::OnRoomLeft);
  realtime.onPlayerJoined.Connect(this, &LobbyMainPanel::OnPlayerJoined);
  realtime.onPlayerLeft.Connect(this, &LobbyMainPanel::OnPlayerLeft);
  realtime.onPlayerProperties.Connect(this, &LobbyMainPanel::OnPlayerProperties);
  realtime.onRoomProperties.Connect(this, &LobbyMainPanel::OnRoomProperties);
  realtime.onMasterChanged.Connect(this, &LobbyMainPanel::OnMasterChanged);
}

void LobbyMainPanel::OnStart() {
  Realtime& realtime = Current<Realtime>();
  if (realtime.Nickname().empty()) realtime.SetNickname(GameManagerAll::instan->user.username);
  dropDownRegions->SetOptions({kRegionNames.begin(), kRegionNames.end()});
  // Done before the handler is connected, so that the initial selection does not count as the
  // player's choice.
  SelectCurrentRegion(*dropDownRegions);
  dropDownRegions->onChanged.Connect(this, &LobbyMainPanel::OnRegionChosen);

  if (!realtime.IsConnected()) return Reconnect();
  // The connection may already exist when the scene starts, and then its event has passed. The
  // matching handler is called directly to bring the panels up to date.
  realtime.InRoom() ? OnRoomJoined() : OnConnected();
}

void LobbyMainPanel::Reconnect() {
  SetFunctionButtonInConnect(false);
  Current<Realtime>().Connect();
}

void LobbyMainPanel::OnRegionChosen(int index) {
  // The index follows the order of kRegions, as the displayed names do; at() throws for one
  // outside it.
  const std::string code(protocol::kRegions.at(index));
  if (code != RegionCode()) Current<Realtime>().Connect(code);
}

void LobbyMainPanel::OnConnected() {
  SetFunctionButtonInConnect(!Current<Realtime>().IsOffline());
  SetFunctionButton(false);
  SelectCurrentRegion(*dropDownRegions);
}

void LobbyMainPanel::OnDisconnected(DisconnectReason reason) {
  // The list and the buttons are reset for every reason, while the message below is kept for
  // disconnections that were not requested.
  OnRoomList({});
  SetFunctionButtonInConnect(false);
  if (reason == DisconnectReason::Requested) return;

  HomeManager& home = *HomeManager::instan;
  // Going back to the room list here also makes the next check pass, so a player who was creating
  // a room or typing a name still sees the message.
  if (CreateRoomPanel->IsActive() || joinRoomByNamePanel->IsActive()) SetActivePanel(RoomListPanel);
  if (!RoomListPanel->IsActive() && !home.matchingPanel->IsActive()) return;
  home._CancelBattle();
  txtOutRoomMess->text =
      reason == DisconnectReason::ShuttingDown ? "The server has shut down." : protocol::Describe(reason);
  PanelOutRoom->SetActive(true);
}

void LobbyMainPanel::OnRoomListButtonClicked() {
  // Inside a room the same button leads back to the room, without joining the lobby.
  if (Current<Realtime>().InRoom()) return ReturnInsideRoom();
  Current<Realtime>().JoinLobby();
  SetActivePanel(RoomListPanel);
}

void LobbyMainPanel::OnBackButtonClicked() {
  Current<Realtime>().LeaveLobby();
  SetActivePanel(nullptr);
}

void LobbyMainPanel::OnRoomList(const std::vector<RoomListing>& rooms) {
  // Each call replaces the whole list, so an empty vector serves to clear it.
  DiscardChildren(*RoomListContent);
  for (const RoomListing& room : rooms) {
    Object& line = Instantiate(RoomListEntryTemplate, *RoomListContent);
    line.Get<RoomListEntry>()->Initialize(room.name, room.players, room.maxPlayers);
  }
}

void LobbyMainPanel::SelectCreateRoom() {
  // Hints at the same limit that RoomSizeFrom applies when the room is created.
  MaxPlayersInputField->placeholder->Get<Text>()->text = fmt::format("1 - {}", LargestRoom());
  RoomNameInputField->SetValue(fmt::format("room{}", Random::Int(1000, 9999)));
  SetActivePanel(CreateRoomPanel);
}

void LobbyMainPanel::OnCreateRoomButtonClicked() {
  if (!CheckPing()) return;
  Realtime& realtime = Current<Realtime>();
  // The mode and auto-matching are set from the start, so OnRoomJoined finds values to show. A
  // departed player's seat is kept for 30 seconds.
  realtime.CreateRoom(RoomNameInputField->Value(), {.maxPlayers = RoomSizeFrom(MaxPlayersInputField->Value()),
                                                    .visible = togglePublic->IsOn(),
                                                    .playerTtlMs = kSeatKeptMs,
                                                    .cleanUpOnLeave = false,
                                                    .properties = {{property::kGameMode, 0},
                                                                   {property::kRegion, realtime.Region()},
                                                                   {property::kAutoMatching, true},
                                                                   {property::kVersion, GameManagerAll::version}}});
}

// Outside single player a refusal just closes the panels. In single player the match is already
// being set up, so it is cancelled and the reason is shown.
void LobbyMainPanel::OnCreateRefused(const std::string& reason) {
  if (Current<Realtime>().InRoom()) return;
  if (!singlePlayer) return SetActivePanel(nullptr);
  HomeManager::instan->_CancelBattle();
  ShowRefusal(reason);
}

void LobbyMainPanel::OnBtnJoinRoomByNameClick() {
  SetActivePanel(joinRoomByNamePanel);
  txtRoomNameToJoin->Focus();
}

void LobbyMainPanel::JoinRoom(std::string name) {
  // Checked before leaving the lobby, so a refusal leaves the player there with the list intact.
  if (!CheckPing()) return;
  Current<Realtime>().LeaveLobby();
  Current<Realtime>().JoinRoom(name);
}

bool LobbyMainPanel::CheckPing() {
  // The limit itself still passes: 400 ms is accepted, 401 ms is refused.
  if (Current<Realtime>().PingMs() <= kWorstPing) return true;
  ShowRefusal("Your ping is so bad, please choose a region with better ping!");
  return false;
}

void LobbyMainPanel::ShowRefusal(const std::string& reason) {
  // The second request of a double tap is refused because the first has succeeded.
  if (Current<Realtime>().InRoom()) return;
  joinFailMess->text = reason;
  roomFullNotifi->SetActive(true);
}

void LobbyMainPanel::SetActivePanel(Ref<Object> panel) {
  for (const Ref<Object>& each : {CreateRoomPanel, RoomListPanel, InsideRoomPanel, joinRoomByNamePanel}) {
    each->SetActive(each == panel);
  }
  // Has to follow the loop, because it reads which panels are active.
  SetKeyPanelActive();
}

void LobbyMainPanel::SetKeyPanelActive() {
  // The hero chooser counts as a cover too, although SetActivePanel does not switch it. Whoever
  // opens or closes it must call this method for the currencies to follow.
  const auto covers = {CreateRoomPanel, RoomListPanel, InsideRoomPanel, joinRoomByNamePanel,
                       HomeManager::instan->selectClassBgr};
  keyPanel->SetActive(std::ranges::none_of(covers, [](const Ref<Object>& cover) { return cover->IsActive(); }));
}

void LobbyMainPanel::SetFunctionButton(bool isInRoom) {
  // Writes every button, so earlier states do not matter: in a room only kRoomButton is shown,
  // outside it the other three.
  for (int button = 0; button < kFunctionButtonCount; ++button) {
    functionBtn[button]->SetActive((button == kRoomButton) == isInRoom);
  }
}

void LobbyMainPanel::SetFunctionButtonInConnect(bool isConnected) {
  for (int button = 0; button < kFunctionButtonCount; ++button) {
    functionBtn[button]->SetActive(isConnected || button == kPlayButton);
  }
}

}  // namespace windup
