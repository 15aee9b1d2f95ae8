/*
 * Builds the pages between the home screen and a match, and holds the pieces they share: the
 * full-page menu, the notice dialog and the ping readout. AddLobbyScreens puts the network view
 * and the LobbyMainPanel on one object, then lets the builders fill that panel's fields and bind
 * buttons to its methods. Two buttons open the same map chooser, the map card at home and the mode
 * button in a room, so the chooser is built before either is wired.
 */
#include "content/lobby/lobby_screens.h"

#include "content/lobby/slot_looks.h"
#include "frontend/lobby/home_rpc_functions.h"

namespace windup {
namespace {

using namespace ui;

constexpr int kHomeView = 1;
// The side columns of the room list and the room screen repeat the height 584 as a plain number,
// so they must change with it.
constexpr Vec2 kBodySize{1232, 584};

void AddMapCard(Node spot, HomeManager& home, Node chooser) {
  const Node card = AsButton(AddImage(spot, "ChangeMap", ButtonPlate(kCream, 22))).Shows(chooser);
  card.Row(8).Pad({10, 0, 10, 6});
  home.chosenMap = AddSlotPreview(card, 122);
  home.txtChosenMode = AddHeading(card, "Label", HomeManager::gameModesName[0], 21).Size(0, 76).Grow();
  AddIcon(card, "Icon", "right", 30);
}

// In a room, the way back to it takes the place of the map card and the play button.
void WirePlayButtons(const HomeScene& scene, LobbyMainPanel& lobby, Node chooser) {
  HomeManager& home = scene.home;
  AddMapCard(scene.main["MapCard"], home, chooser);
  scene.main["Play"].Shortcut(Key::Enter).OnClick(home, &HomeManager::Battle);
  scene.main["Friends"].OnClick(lobby, &LobbyMainPanel::OnRoomListButtonClicked);
  Node(*home.btnStartWithBot).OnClick(home, &HomeManager::StartBattle);

  const Node alone = AddBox(scene.main, "Alone");
  // Both move under one box, so that the single entry in functionBtn shows or hides the pair.
  for (const char* name : {"MapCard", "Play"}) scene.main[name]->SetParent(&*alone);
  lobby.functionBtn[LobbyMainPanel::kPlayButton] = alone;

  const Node room = AddButton(scene.main, "MyRoom", "My room", "next", kGreen, {340, 126}).Hidden();
  room.At(Anchor::kBottomRight, {-kMargin, kMargin}).OnClick(lobby, &LobbyMainPanel::BackToRoom);
  lobby.txtCurrentRoom = AddTitle(room, "RoomName", "", 32).Floating().Size(330, 44).CentredAt(Anchor::kTop, {0, 32});
  lobby.functionBtn[LobbyMainPanel::kRoomButton] = room;
}

// Both messages start empty: the lobby panel keeps each dialog's root to show it and its "Message"
// node to write the reason.
void AddLobbyNotices(Node layer, LobbyMainPanel& lobby) {
  const Dialog refusal = AddNotice(layer, "Refusal", "Can't get in", "lock");
  lobby.roomFullNotifi = refusal.root;
  lobby.joinFailMess = refusal.root["Message"];
  const Dialog outOfRoom = AddNotice(layer, "Disconnected", "Disconnected", "no_wifi");
  lobby.PanelOutRoom = outOfRoom.root;
  lobby.txtOutRoomMess = outOfRoom.root["Message"];
}

}  // namespace

void AddLobbyScreens(const HomeScene& scene) {
  Object& root = NewObject("Lobby");
  // The right side of an assignment is evaluated first, so the NetView joins the object before
  // HomeRPCFunctions does.
  root.Add<HomeRPCFunctions>().netView = root.Add<NetView>(kHomeView);
  LobbyMainPanel& lobby = root.Add<LobbyMainPanel>();
  lobby.keyPanel = scene.keys;

  AddRoomList(scene, lobby);
  const Node roomMode = AddRoomScreen(scene, lobby);
  const Node chooser = AddMapChooser(scene);
  roomMode.Shows(chooser);
  WirePlayButtons(scene, lobby, chooser);
  AddMatchingScreen(scene);
  AddLobbyNotices(scene.notices, lobby);
}

// The braces evaluate from left to right, so the children are created in the order backdrop, back
// button, title, bar, body.
MenuScreen AddMenuScreen(Node parent, std::string name, std::string title) {
  const Node root = AddBox(parent, std::move(name)).Hidden();
  AddBackdrop(root);
  return {
      root, AddBackButton(root),
      AddTitle(root, "Title", std::move(title)).Size(520, 60).At(Anchor::kTopLeft, {116, -32}).Align(Anchor::kLeft),
      AddRow(root, "Bar", kGap, Anchor::kRight).Size(600, kTouchSize).At(Anchor::kTopRight, {-kMargin, -30}),
      AddBox(root, "Body").Size(kBodySize.x, kBodySize.y).At(Anchor::kCentre, {0, -46}).Play(Flourish::Kind::FadeIn)};
}

// Callers reach the text later as root["Message"], so that name must stay. OK and the dialog's own
// close button do the same thing: they hide the root and tell nobody.
Dialog AddNotice(Node parent, std::string name, std::string title, std::string_view icon, std::string message) {
  const Dialog notice = AddDialog(parent, std::move(name), std::move(title), {640, 330}, kOrange);
  const Node row = AddRow(notice.body, "Words", 20).Grow();
  AddIcon(row, "Icon", icon, 104);
  AddLabel(row, "Message", std::move(message), 27).Wrapped(430, 140);
  AddButton(notice.body, "OK", "OK", "check", kGreen).Shortcut(Key::Enter).Hides(notice.root);
  notice.close.Hides(notice.root);
  return notice;
}

// Returns the whole row, not the caption; the room list and the room screen both store it as
// txtPing.
Node AddPing(Node bar) {
  const Node ping = AddRow(bar, "Ping", 6);
  AddIcon(ping, "Icon", "wifi", 36);
  AddCaption(ping, "Value");
  return ping;
}

}  // namespace windup
