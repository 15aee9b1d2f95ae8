/*
 * Builds the shop's checkout and "not enough keys" dialogs, and the featured item on the main
 * screen. They leave pictures, names and sums blank and hand the nodes to the ShopManager to fill
 * in. Clicks go back to the ShopManager, or to the HomeManager where they lead out of the shop.
 */
#include "content/home/home_parts.h"
#include "content/shop/shop_parts.h"

namespace windup {
namespace {

using namespace ui;

constexpr Vec2 kRow{214, 62};
constexpr int kRowsAcross = 3;

// The place indexes the manager's picture, price and currency arrays as well as the remover, so a
// row and its cart place stay in step.
void AddConfirmRow(Node grid, ShopManager& shop, int place) {
  const Node row = AddImage(grid, fmt::format("Row{}", place), kTile).Row(4, Anchor::kLeft).Pad({6, 4, 6, 4});
  shop.imgConfirmAvt[place] = AddImage(row, "Picture").Size(52);
  shop.prices[place] = AddHeading(row, "Price", "", 24).Size(62, 34).Align(Anchor::kRight);
  shop.iconCurcyPerItem[place] = AddImage(row, "Currency").Size(30);
  // Takes up the slack, which pushes the remove button to the row's right end.
  AddSpacer(row);
  RemoveItemCart& remover = row->Add<RemoveItemCart>();
  remover.index = place;
  AddRoundButton(row, "Remove", "minus", kCoral, 44).OnClick(remover, &RemoveItemCart::Remove);
}

void AddConfirmation(Node parent, ShopManager& shop) {
  const Dialog dialog = AddDialog(parent, "Confirmation", "Checkout", {720, 500}, kYellow);
  shop.confirmPanel = dialog.root;
  dialog.close.OnClick(shop, &ShopManager::_CancelConfirm);
  dialog.body.Pad({24, 18, 24, 26});
  shop.txtConfirmTitle = AddLabel(dialog.body, "Question", "", 26).Wrapped(640, 40);
  // Rounds up, so that a last row which is partly full still gets its height: nine places give (9
  // + 2) / 3 = 3 rows, and ten would give 4.
  const int rowsDown = (kCartPlaces + kRowsAcross - 1) / kRowsAcross;
  const Node grid = AddBox(dialog.body, "Rows")
                        .Size(kRowsAcross * (kRow.x + 8) - 8, rowsDown * (kRow.y + 8) - 8)
                        .Grid(kRow, 8, kRowsAcross);
  for (int place = 0; place < kCartPlaces; ++place) AddConfirmRow(grid, shop, place);

  const Node sum = AddRow(dialog.body, "Sum", 8).Size(0, 48);
  shop.total = AddHeading(sum, "Total", "", 32);
  shop.totalCurrecyIcon = AddImage(sum, "Currency").Size(42);
  // Enter buys at once, as this dialog is itself the question.
  AddButton(dialog.body, "Buy", "Buy", "cart", kGreen).Shortcut(Key::Enter).OnClick(shop, &ShopManager::_ConfirmBuy);
}

// Takes the whole scene, not just the shop, because "More keys" calls the HomeManager.
void AddNotEnough(Node parent, const HomeScene& scene) {
  const Dialog dialog = AddDialog(parent, "NotEnough", "Not enough keys", {600, 420}, kCoral);
  scene.shop.notEnoughPanel = dialog.root;
  dialog.close.OnClick(scene.shop, &ShopManager::_CancelNotEnough);
  AddIcon(dialog.body, "Picture", "lock", 120).Play(Flourish::Kind::Wiggle);
  scene.shop.notEnoughMessage = AddLabel(dialog.body, "Message", "", 26).Wrapped(520, 80);
  scene.shop.moreKeysButton = AddButton(dialog.body, "MoreKeys", "More keys", "advert", kPlum, {280, kMedium.y})
                                  .OnClick(scene.home, &HomeManager::_GetMoreCoin);
}

}  // namespace

void AddShopDialogs(const HomeScene& scene) {
  AddConfirmation(scene.dialogs, scene.shop);
  AddNotEnough(scene.dialogs, scene);
  // The Promotion and TauntGift dialogs are looked up by name, so they must be in the scene before
  // this runs.
  scene.dialogs["Promotion"]["Visit"].OnClick(scene.home, &HomeManager::VisitShop);
  scene.dialogs["TauntGift"]["Accept"].OnClick(scene.home, &HomeManager::ReciciveTaunt);
}

void AddFeaturedItem(const HomeScene& scene) {
  ShopManager& shop = scene.shop;
  const Node box = scene.main["Featured"];
  // The whole plate is the button, so a tap on the picture or the words opens the item too.
  const Node plate = AsButton(AddImage(box, "Offer", ButtonPlate(kCream, 24))).Fill().Row(10).Pad({10, 6, 16, 10});
  const Node picture = AddImage(plate, "Stage", kWell).Size(92);
  shop.hotItemImage = AddImage(picture, "Picture").Size(86);
  const Node words = AddColumn(plate, "Words", 2, Anchor::kLeft).Grow();
  AddLabel(words, "Hint", "In the shop", 19).Tint(kSoftInk);
  shop.hotItemName = AddHeading(words, "Name", "", 28).Size(200, 36).Align(Anchor::kLeft);
  plate.OnClick(shop, &ShopManager::_OpenHotItem);
}

}  // namespace windup
