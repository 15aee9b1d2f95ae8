/*
 * Builds the page inside a room: the players on the left, and on the right the rules, the chat and
 * the actions. LobbyMainPanel gets the player list, the start button and most clicks;
 * InsideRoomManager, on the page's root, gets the texts and the rules. Player lines are made from
 * a template, and each PlayerListEntry holds the parts of its own line. AddRoomScreen returns the
 * mode button, because the map chooser it opens is built later.
 */
#include "content/lobby/chat_box.h"
#include "content/lobby/lobby_screens.h"
#include "content/lobby/slot_looks.h"

namespace windup {
namespace {

using namespace ui;

// With a gap of 18, this leaves 694 of the body's 1232 for the players.
constexpr float kSideWidth = 520;
constexpr Vec2 kLineButton{164, kTouchSize};

// Starts from the plain tile and changes only the colours and the rim's width, so a change to the
// tile's shape reaches the team lines too.
constexpr Plate TeamTile(const Hue& hue, Color top, Color bottom) {
  Plate plate = kTile;
  plate.top = top;
  plate.bottom = bottom;
  plate.rim = hue.face;
  plate.rimWidth = 3;
  plate.lip = hue.light;
  return plate;
}

// In the order of `PlayerListEntry::kTeamOptions`.
constexpr Plate kLinePlates[] = {TeamTile(ui::kRedTeam, Rgb(0xffe3dc), Rgb(0xffc4b8)),
                                 TeamTile(ui::kBlueTeam, Rgb(0xdfeeff), Rgb(0xb9d9ff)), kTile};

// The crown and the tick sit on opposite corners, so both can be seen when the owner is ready.
void AddHeroBadge(Node line, PlayerListEntry& entry) {
  const Node badge = AddBox(line, "Hero").Size(72);
  entry.PlayerHeroAvt = AddImage(badge, "Avatar");
  entry.masterMark = AddIcon(badge, "Owner", "crown", 36).CentredAt(Anchor::kTopLeft, {8, -10}).Turn(18);
  const Node ready = AddImage(badge, "ReadyMark", ButtonPlate(kGreen, Plate::kRound)).Size(38).Pop();
  AddIcon(ready.CentredAt(Anchor::kBottomRight, {-6, 16}), "Icon", "check", 24).At(Anchor::kCentre, {0, 2});
  entry.PlayerReadyImage = ready;
}

void BuildPlayerLine(Object& root) {
  PlayerListEntry& entry = root.Add<PlayerListEntry>();
  const Node line = Node(root).Size(0, 84).Row(10).Pad({10, 0, 10, 4}).Pop();
  // The grounds are stacked and float outside the row's layout, for the entry to pick from by
  // team. They are added first, to lie behind the rest. The entry's teamPlates must not outnumber
  // kLinePlates, which has three.
  for (std::size_t option = 0; option < entry.teamPlates.size(); ++option) {
    entry.teamPlates[option] = AddImage(line, "Ground", kLinePlates[option]).Floating();
  }
  AddHeroBadge(line, entry);
  entry.PlayerNameText = AddHeading(line, "Name", "", 27).Grow().Align(Anchor::kLeft);

  // The options follow the order of kLinePlates: red, blue, then the plain tile for "Any".
  // Reordering one without the other would give lines the wrong colour.
  const Node team = AddDropdown(line, "Team", {"Red", "Blue", "Any"}).Size(136, kTouchSize);
  entry.dropdown = team;
  entry.arrow = team["Arrow"];

  // Ready and Kick have the same size and share this box, so they cover each other and only one
  // should be visible on a line.
  const Node action = AddBox(line, "Action").Size(kLineButton.x, kLineButton.y);
  const Node ready = AddButton(action, "Ready", "", "check", kYellow, kLineButton);
  entry.readyLight = AddImage(ready, "Lit", ButtonPlate(kGreen, 18)).Floating();
  // Put first among the button's children, so that the green lies under the icon and the label
  // instead of hiding them.
  entry.readyLight->SetSiblingIndex(0);
  entry.PlayerReadyButton = ready;
  // The label is created empty for the entry to write, so the same button can carry different
  // words.
  entry.readyLabel = ready;
  entry.kickButton = AddButton(action, "Kick", "Kick", "exit", kSlate, kLineButton);
}

// Returns the number's text, not the plate, since the number is what changes. The plate's name is
// built before `name` is moved into the caption.
Node AddTeamCount(Node parent, std::string name, const Hue& hue) {
  const Node plate = AddImage(parent, name + "Team", ButtonPlate(hue, 16)).Grow().Row(12).Pad({0, 0, 0, 6});
  AddTitle(plate, "Caption", std::move(name), 26, hue.rim);
  return AddTitle(plate, "Count", "", 26, hue.rim);
}

void AddPlayers(Node body, LobbyMainPanel& lobby, InsideRoomManager& room) {
  const Node card = AddCard(body, "Players").Fill({0, 0, kSideWidth + 18, 0}).Column(10).Pad({18, 16, 18, 26});
  const Node teams = AddRow(card, "Teams").Size(0, 52);
  // The array is indexed by the team's number, while the colour comes from the ui constant of the
  // same name.
  room.txtTeamCounts[windup::kRedTeam] = AddTeamCount(teams, "Red", ui::kRedTeam);
  AddHeading(teams, "Versus", "vs", 28);
  room.txtTeamCounts[windup::kBlueTeam] = AddTeamCount(teams, "Blue", ui::kBlueTeam);

  const List list = AddList(card, "List");
  list.frame.Grow();
  lobby.playerList = list.content;
  lobby.PlayerListEntryTemplate = {"Lobby/PlayerLine", BuildPlayerLine};
}

void AddRules(Node side, InsideRoomManager& room) {
  const Node card = AddCard(side, "Rules").Size(0, 236).Column(2).Pad({18, 16, 18, 18});
  const Node mode = AsButton(AddImage(card, "ChangeMode", kTile)).Size(0, 134).Row(10).Pad({10, 0, 10, 4});
  room.modeButton = mode;
  room.gameModeAvt = AddSlotPreview(mode, 176);
  const Node words = AddColumn(mode, "Words", 0).Grow();
  room.txtGameMode = AddHeading(words, "Label", "", 27).Size(0, 76);
  room.txtChangeGameMode = AddLabel(words, "Hint", "", 19).Size(0, 30).Tint(kSoftInk);
  // Lies inside the mode's label and fills it, so it takes the place of the label's words when
  // there are none. Being a child, it would vanish too if the label's object were switched off.
  room.textRequire = AddHeading(*room.txtGameMode->object, "NoMode", "Choose a mode", 27).Fill();
  room.autoMatching = AddSwitch(card, "AutoMatching", "Bots fill the empty places");
}

void AddActions(Node side, LobbyMainPanel& lobby) {
  const Node row = AddRow(side, "Actions").Size(0, 88);
  AddButton(row, "ChangeClass", "Hero", "swap", kTeal, {196, 88})
      .OnClick(lobby, &LobbyMainPanel::OnChangeClassButtonClicked);
  // The start button is a child of this plate and is added after the words, so it covers them once
  // it is shown. Until then the words say what is being waited for.
  const Node spot = AddImage(row, "Waiting", WithRadius(kGlass, 25)).Grow();
  AddCaption(spot, "Words", "The owner starts when everyone is ready").Fill({18, 8}).Wrapped();
  lobby.StartGameButton = AddButton(spot, "Start", "Start", "play", kYellow, {310, 88})
                              .Play(Flourish::Kind::Pop)
                              .Hidden()
                              .OnClick(lobby, &LobbyMainPanel::OnStartGameButtonClicked);
}

}  // namespace

Node AddRoomScreen(const HomeScene& scene, LobbyMainPanel& lobby) {
  const MenuScreen screen = AddMenuScreen(scene.screens, "Room", "");
  lobby.InsideRoomPanel = screen.root;
  // Back wears a house because it is separate from Leave: the home screen has a "My room" button
  // for coming back to a room.
  screen.back.OnClick(lobby, &LobbyMainPanel::OnBackButtonClicked)["Icon"].Get<Image>().sprite = Icon("home");
  InsideRoomManager& room = screen.root->Add<InsideRoomManager>();
  room.roomName = screen.title;
  room.txtPing = AddPing(screen.bar);
  room.txtPlayerCount = AddChip(screen.bar, "PlayerCount", "friends", 150);
  AddButton(screen.bar, "Leave", "Leave", "exit", kCoral, kSmall)
      .OnClick(lobby, &LobbyMainPanel::OnLeaveGameButtonClicked);

  AddPlayers(screen.body, lobby, room);
  // The rules take 236, the actions 88 and the two gaps 24, which leaves 236 of 584 for the chat
  // card, the one that grows.
  const Node side = AddColumn(screen.body, "Side", 12).Size(kSideWidth, 584).At(Anchor::kRight);
  AddRules(side, room);
  AddRoomChat(AddBox(AddCard(side, "ChatCard").Grow(), "ChatBox").Fill({16, 14, 16, 22}));
  AddActions(side, lobby);
  // Belongs to this page and not to the notices layer, so it is hidden along with the room.
  room.limitPanel = AddNotice(screen.root, "TeamFull", "Team full", "friends",
                              "That team already has five players. Pick the other, or let the game choose.")
                        .root;
  return *room.modeButton->object;
}

}  // namespace windup
