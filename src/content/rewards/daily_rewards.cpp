/*
 * Lays out the dialog of daily rewards and the recipe for one of its tiles. No tile is made here:
 * the panel gets the grid and BuildTile as a prefab, and a tap on a built tile goes to its own
 * DailyRewardItem.
 */
#include "content/rewards/reward_screens.h"
#include "frontend/rewards/daily_reward_item.h"
#include "frontend/rewards/daily_reward_panel.h"

namespace windup {
namespace {

using namespace ui;

constexpr Vec2 kTileSize{200, 196};

void BuildTile(Object& root) {
  const Node tile = AsButton(Node(root).Size(kTileSize.x, kTileSize.y));
  tile->Add<Image>(kTile);
  DailyRewardItem& item = root.Add<DailyRewardItem>();
  // Reaches 6 units beyond the tile, so it shows as a ring around it.
  item.today = AddImage(tile, "TodayRing", kChosenRing).Fill({-6, -6, -6, -6}).Play(Flourish::Kind::Pulse);
  item.txtDay = AddHeading(tile, "Day", "", 26).AlongTop(40, {8, 8, 8, 0});
  const Node stage = AddBox(tile, "Stage").Size(104).At(Anchor::kCentre, {0, 4});
  item.rewardIcon = AddImage(stage, "Icon").Size(92);
  item.txtQuantity = AddLabel(tile, "Quantity", "", 20).AlongBottom(40, {8, 0, 8, 12});
  // Comes last so that its 45% tint and the check dim the finished tile. It isn't hidden here; the
  // item holds it as daNhan.
  const Node claimed = AddImage(tile, "Claimed", Plate::Flat(Rgb(0x2b2233, 0.45f), 16)).Fill();
  AddIcon(claimed, "Check", "check", 84).Pop();
  item.daNhan = claimed;
  tile.OnClick(item, &DailyRewardItem::Recive);
}

}  // namespace

void AddDailyRewards(const HomeScene& scene, Object& owner) {
  DailyRewardPanel& panel = owner.Add<DailyRewardPanel>();
  const Dialog dialog = AddDialog(scene.dialogs, "DailyRewards", "Daily rewards", {940, 600}, kPlum);
  panel.dailyRewardPanel = dialog.root;
  dialog.close.OnClick(panel, &DailyRewardPanel::CloseDailyReward);
  AddLabel(dialog.body, "Hint", "A new reward every day. Tap today's to claim it!", 22).Tint(kSoftInk);
  // Four columns and room for two rows, so eight tiles fit; a ninth would start a row below the
  // box.
  const Node tiles = AddBox(dialog.body, "Tiles").Size(0, 2 * kTileSize.y + kGap).Grid(kTileSize, kGap, 4);
  panel.dailyRewardPos = tiles;
  panel.dailyRewardItemPref = {"Home/DailyRewardTile", BuildTile};
}

}  // namespace windup
