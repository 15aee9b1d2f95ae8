/*
 * Builds the page for playing with friends: the list of open rooms, a side column with the region
 * and two buttons, and the forms for making a room or joining one by name. LobbyMainPanel receives
 * the fields and the clicks, while RoomListPanelManager, on the page's root, gets the hints and
 * the ping. The two share one container of room lines. The forms are siblings of the page, not
 * children, so they can be shown while the list is hidden.
 */
#include "content/lobby/lobby_screens.h"
#include "frontend/lobby/room_list_entry.h"
#include "frontend/lobby/room_list_panel_manager.h"

namespace windup {
namespace {

using namespace ui;

constexpr float kSideWidth = 372;
// Both forms use this limit, so a name that can be given to a room can also be typed in full to
// join it.
constexpr int kLongestRoomName = 24;  // characters

// Builds one line of the list from an empty object. The texts start blank and are kept in the
// RoomListEntry, whose own Join is called, so each button belongs to the room of its line.
void BuildRoomLine(Object& root) {
  RoomListEntry& entry = root.Add<RoomListEntry>();
  const Node line = Node(root).Size(0, 86).Row().Pad({16, 0, 12, 4});
  root.Add<Image>(kTile);
  AddIcon(line, "Icon", "home", 54);
  entry.RoomNameText = AddHeading(line, "Name", "", 30).Grow().Align(Anchor::kLeft);
  AddIcon(line, "People", "friends", 44);
  entry.RoomPlayersText = AddHeading(line, "Players", "", 27).Size(92, 40);
  AddButton(line, "Join", "Join", "next", kGreen, kSmall).OnClick(entry, &RoomListEntry::Join);
}

// A message laid over the whole list card, hidden until one is called for. The node is returned so
// that a caller can add to it, as the offline hint does with its button.
Node AddHint(Node list, std::string name, std::string_view icon, std::string heading, std::string words) {
  const Node hint = AddColumn(list, std::move(name), 10).Fill(40).Hidden();
  AddIcon(hint, "Icon", icon, 130).Play(Flourish::Kind::Bob);
  AddHeading(hint, "Heading", std::move(heading), 36);
  AddLabel(hint, "Words", std::move(words)).Tint(kSoftInk);
  return hint;
}

// The card's right inset is the side column's width plus a margin, which keeps it clear of that
// column.
void AddRooms(Node body, LobbyMainPanel& lobby, RoomListPanelManager& panel) {
  const Node card = AddCard(body, "Rooms").Fill({0, 0, kSideWidth + kMargin, 0});
  const List list = AddList(card, "List");
  list.frame.Fill({18, 18, 18, 26});
  // Both managers must point at the same container, the one that the lines go into.
  panel.rooms = lobby.RoomListContent = list.content;
  lobby.RoomListEntryTemplate = {"Lobby/RoomLine", BuildRoomLine};

  panel.noRoomsHint =
      AddHint(card, "NoRooms", "friends", "No open rooms yet", "Make one, and your friends will see it here.");
  panel.connectingHint = AddHint(card, "Connecting", "globe", "Connecting...", "This takes only a moment.");
  // The button is a child of this hint, so it appears and disappears with it.
  const Node lost = AddHint(card, "Offline", "no_wifi", "Not connected", "Try again, or choose another region.");
  AddButton(lost, "Reconnect", "Try again", "refresh", kGreen).OnClick(lobby, &LobbyMainPanel::Reconnect);
  panel.noConnectionHint = lost;
}

void AddSide(Node body, LobbyMainPanel& lobby) {
  const Node side = AddColumn(body, "Side").Size(kSideWidth, 584).At(Anchor::kRight);
  const Node region = AddCard(side, "RegionCard").Size(0, 226).Column(8).Pad({22, 12, 22, 26});
  const Node title = AddRow(region, "Title", 8).Size(0, 50);
  AddIcon(title, "Icon", "globe", 46);
  AddHeading(title, "Caption", "Region", 30);
  lobby.dropDownRegions = AddDropdown(region, "Region");
  AddLabel(region, "Hint", "Friends meet in the same region.", 20).Tint(kSoftInk);

  // Takes the free height, which pushes the two buttons to the foot of the column.
  AddSpacer(side);
  // Kept in the same array as the home screen's play and room buttons, each under its own index,
  // so the lobby can switch them alike.
  lobby.functionBtn[LobbyMainPanel::kJoinButton] =
      AddButton(side, "ByName", "Join by name", "search", kTeal, {kSideWidth, 84})
          .OnClick(lobby, &LobbyMainPanel::OnBtnJoinRoomByNameClick);
  lobby.functionBtn[LobbyMainPanel::kCreateButton] =
      AddButton(side, "NewRoom", "New room", "plus", kYellow, {kSideWidth, kLarge.y})
          .OnClick(lobby, &LobbyMainPanel::SelectCreateRoom);
}

// A form takes the list's place, and goes back to it.
Dialog AddForm(Node parent, LobbyMainPanel& lobby, std::string name, std::string title, Vec2 size) {
  const Dialog form = AddDialog(parent, std::move(name), std::move(title), size);
  // The backdrop is added after the dialog's own parts, so it has to be moved to the front of the
  // child list to lie behind them.
  AddBackdrop(form.root)->SetSiblingIndex(0);
  // The form for a new room closes through this method too, whatever its name suggests; a change
  // to it affects both forms.
  form.close.OnClick(lobby, &LobbyMainPanel::CancelJoinRoomByName);
  return form;
}

Node AddLabelledField(Node form, std::string name, std::string label, std::string_view icon) {
  // The row's name is made from `name` here, before the last line moves the string away.
  const Node row = AddRow(form, name + "Row").Size(0, kTouchSize);
  AddLabel(row, "Label", std::move(label), 26).Size(160, 40).Align(Anchor::kLeft);
  return AddField(row, std::move(name), "", icon).Grow();
}

void AddCreateForm(Node parent, LobbyMainPanel& lobby) {
  const Dialog form = AddForm(parent, lobby, "CreateRoom", "New room", {680, 430});
  lobby.CreateRoomPanel = form.root;
  lobby.RoomNameInputField = AddLabelledField(form.body, "RoomName", "Name", "home");
  lobby.RoomNameInputField->maxLength = kLongestRoomName;
  lobby.MaxPlayersInputField = AddLabelledField(form.body, "MaxPlayers", "Players", "friends");
  lobby.MaxPlayersInputField->digitsOnly = true;
  // Two digits let 0 to 99 be typed; the form itself sets no narrower range.
  lobby.MaxPlayersInputField->maxLength = 2;
  lobby.togglePublic = AddSwitch(form.body, "Public", "Show it in the room list", true);
  // Both fields point at the one Create button, so submitting from either has the same target.
  lobby.RoomNameInputField->submitButton = lobby.MaxPlayersInputField->submitButton =
      AddButton(form.body, "Create", "Create", "check", kGreen, {290, 84})
          .Shortcut(Key::Enter)
          .OnClick(lobby, &LobbyMainPanel::OnCreateRoomButtonClicked);
}

void AddJoinForm(Node parent, LobbyMainPanel& lobby) {
  const Dialog form = AddForm(parent, lobby, "JoinByName", "Join by name", {680, 330});
  lobby.joinRoomByNamePanel = form.root;
  AddLabel(form.body, "Hint", "Ask your friend what the room is called.").Tint(kSoftInk);
  lobby.txtRoomNameToJoin = AddField(form.body, "RoomName", "Room name", "search");
  lobby.txtRoomNameToJoin->maxLength = kLongestRoomName;
  // This button has no Enter shortcut of its own, unlike Create; it is tied to the field instead.
  lobby.txtRoomNameToJoin->submitButton =
      AddButton(form.body, "Join", "Join", "next", kGreen, {290, 84}).OnClick(lobby, &LobbyMainPanel::JoinRoomByName);
}

}  // namespace

// The panel component goes on the page's root before AddRooms, which stores the list and the hints
// in it.
void AddRoomList(const HomeScene& scene, LobbyMainPanel& lobby) {
  const MenuScreen screen = AddMenuScreen(scene.screens, "RoomList", "Play with friends");
  lobby.RoomListPanel = screen.root;
  screen.back.OnClick(lobby, &LobbyMainPanel::OnBackButtonClicked);
  RoomListPanelManager& panel = screen.root->Add<RoomListPanelManager>();
  panel.txtPing = AddPing(screen.bar);
  AddRooms(screen.body, lobby, panel);
  AddSide(screen.body, lobby);
  AddCreateForm(scene.screens, lobby);
  AddJoinForm(scene.screens, lobby);
}

}  // namespace windup
