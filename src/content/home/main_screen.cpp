/*
 * Lays out the home's main screen, with the profile and leader board on the left and the ways to
 * play on the right, and the balances in a layer of their own. Texts that depend on the player
 * start empty, and `HomeManager` keeps the nodes it has to fill. Other builders look buttons up by
 * name, as the invitation does with "Invite", so a name here is more than a label.
 */
#include "content/home/home_parts.h"
#include "frontend/medals/leader_board_item.h"

namespace windup {
namespace {

using namespace ui;

constexpr float kLeftWidth = 300;
constexpr float kRightWidth = 340;
constexpr float kBarMiddle = -56;  // of the top bar, from the screen's top

void AddProfile(Node screen, HomeManager& home) {
  // The plate is 30 narrower than the leader board and starts 30 further right, so their right
  // edges line up.
  const Node plate = AddImage(screen, "Profile", ButtonPlate(kCream, 26)).Size(kLeftWidth - 30, 80);
  // The anchor holds the plate's top edge, so half its height of 80 is added to bring its middle
  // to `kBarMiddle`: the top lies 16 below the screen's edge.
  plate.At(Anchor::kTopLeft, {kMargin + 30, kBarMiddle + 40});
  // Centred 14 inside the plate's left edge, a medal of 112 hangs out by 42 and reaches 70 into
  // the plate. The texts therefore start at 72.
  home.myMedalIcon = AddIcon(plate, "Medal", "", 112).CentredAt(Anchor::kLeft, {14, 0});
  home.txtName = AddHeading(plate, "Name", "", 28).AlongTop(36, {72, 7, 14, 0}).Align(Anchor::kLeft);
  home.myMedalName =
      AddLabel(plate, "Rank", "", 20).AlongBottom(28, {72, 0, 14, 11}).Align(Anchor::kLeft).Tint(kSoftInk);
}

// Works out its place from its siblings, so the row must already be in the list, as its last
// child, when this runs.
void BuildLeaderBoardRow(Object& root) {
  // With the first row in, the list has two children and the place is 1. The fourth row finds five
  // and gets 4, the first place without the orange number.
  const int place = root.Parent()->ChildCount() - 1;  // the first child is the hint
  const Node row = Node(root).Size(0, 50).Row(4).Pad({8, 0, 10, 4});
  row->Add<Image>(kTile);
  AddHeading(row, "Place", std::to_string(place), 22).Size(28, 40).Tint(place <= 3 ? kOrange.face : kSoftInk);
  LeaderBoardItem& item = root.Add<LeaderBoardItem>();
  item.rankImg = AddIcon(row, "Medal", "", 50);
  item.playerName = AddLabel(row, "Name", "", 21).Grow().Align(Anchor::kLeft);
}

void AddLeaderBoard(Node screen, HomeManager& home) {
  const Node card = AddCard(screen, "LeaderBoard").Size(kLeftWidth, 430).At(Anchor::kLeft, {kMargin, 24});
  card.Column(6).Pad({14, 12, 14, 22});
  const Node title = AddRow(card, "Title", 8).Size(0, 50);
  AddIcon(title, "Icon", "trophy", 46);
  AddHeading(title, "Caption", "Top players", 28);

  const List list = AddList(card, "List");
  list.frame.Grow();
  list.content.Column(5, Anchor::kTop).Pad({7, 6});
  // It follows the rows down, and out of sight once they are many.
  const Node hint = AddLabel(list.content, "Hint", "Play matches to climb the ranks!", 20).Wrapped(200, 60).Floating();
  // Anchored to the bottom of the content and 76 below it. As it floats, the column leaves no room
  // for it, yet it still counts as a child.
  hint.At(Anchor::kBottom, {0, -76}).Tint(kSoftInk);
  // New rows belong in this node, where the hint is already the first child; `BuildLeaderBoardRow`
  // counts on that.
  home.leaderBoardPos = list.content;
  home.leaderBoardItem = {"Home/LeaderBoardRow", BuildLeaderBoardRow};
}

void AddHeroButtons(Node screen, HomeManager& home) {
  const Node row = AddRow(screen, "HeroButtons", kGap, Anchor::kLeft).Size(kLeftWidth, 92);
  row.At(Anchor::kBottomLeft, {kMargin, 44});
  AddMenuButton(row, "Heroes", "Heroes", "swap", kTeal, 90).OnClick(home, &HomeManager::ChangeClassInRoom);
  AddMenuButton(row, "Taunt", "Taunt", "taunt", kTeal, 90).OnClick(home, &HomeManager::DanceNextOwned);
  home.inviteButton = AddMenuButton(row, "Invite", "Invite", "invite", kTeal, 90);
  home.tauntIcon = Icon("taunt");
}

// Stacks two groups, one from the top and one from the bottom. The rewards end at 116 + 104 = 220
// and the featured box starts at 234; the map's card ends at 164 + 100 = 264 and the friends'
// button starts at 276. A change of one height means moving its neighbours.
void AddPlayButtons(Node screen) {
  const Node rewards = AddRow(screen, "Rewards", kGap, Anchor::kRight).Size(kRightWidth, 104);
  rewards.At(Anchor::kTopRight, {-kMargin, -116});
  AddMenuButton(rewards, "Wheel", "Wheel", "wheel", kPlum);
  AddMenuButton(rewards, "Crates", "Crates", "crate", kPlum);
  AddMenuButton(rewards, "Shop", "Shop", "shop", kOrange);
  // An empty box that keeps the place, like "MapCard" below, to be found by its name.
  AddBox(screen, "Featured").Size(kRightWidth, 110).At(Anchor::kTopRight, {-kMargin, -234});

  AddButton(screen, "Friends", "With friends", "friends", kTeal, {kRightWidth, 80})
      .At(Anchor::kBottomRight, {-kMargin, 276});
  AddBox(screen, "MapCard").Size(kRightWidth, 100).At(Anchor::kBottomRight, {-kMargin, 164});
  AddButton(screen, "Play", "Play", "play", kYellow, {kRightWidth, 126})
      .At(Anchor::kBottomRight, {-kMargin, kMargin})
      .Play(Flourish::Kind::Pulse);
}

}  // namespace

void AddMainScreen(const HomeScene& scene) {
  HomeManager& home = scene.home;
  const Node screen = scene.main;
  home.functionPanel = screen;
  // Added first, so that the panels and buttons lie over the hero's view.
  AddHeroOnRug(screen, scene);
  AddProfile(screen, home);
  AddLeaderBoard(screen, home);
  AddHeroButtons(screen, home);
  AddPlayButtons(screen);

  AddRoundButton(screen, "Quit", "exit", kCoral, 68)
      .CentredAt(Anchor::kTopRight, {-kMargin - 34, kBarMiddle})
      .OnClick(home, &HomeManager::QuitGame);
  // The centres of the two round buttons are 112 - 34 = 78 apart, which leaves a gap of 10 between
  // discs of 68.
  AddRoundButton(screen, "Settings", "gear", kTeal, 68)
      .CentredAt(Anchor::kTopRight, {-kMargin - 112, kBarMiddle})
      .OnClick(home, &HomeManager::_OpenSetting);
  home.txtVersion = AddCaption(screen, "Version", "", 17).At(Anchor::kBottomLeft, {kMargin + 4, 12});
  home.textBan = AddBadge(screen, "Ban", "This account is restricted, and sees more adverts")
                     .At(Anchor::kBottom, {0, 10})
                     .Hidden();
}

void AddBalances(const HomeScene& scene) {
  HomeManager& home = scene.home;
  // In the `keys` layer, above the main screen, the other screens and the chooser, so the balances
  // stay in sight over them.
  const Node bar = AddRow(scene.keys, "Balances", 12, Anchor::kRight).Size(580, kTouchSize);
  // Shifted left to leave room for Quit and Settings, which reach `kMargin` + 146 from the right.
  // Half the bar's height is added to centre it on `kBarMiddle`.
  bar.At(Anchor::kTopRight, {-190, kBarMiddle + kTouchSize / 2});
  home.txtNumbreBox = AddChip(bar, "CrateCount", "crate", 124);
  home.txtCoin = AddChip(bar, "IronKeys", "iron_key", 176);
  home.txtDiamond = AddChip(bar, "GoldKeys", "gold_key", 156);
  home.videoButton =
      AddRoundButton(bar, "MoreKeys", "advert", kPlum, kTouchSize).OnClick(home, &HomeManager::_GetMoreCoin);
}

}  // namespace windup
