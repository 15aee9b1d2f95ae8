/*
 * Builds the shop's screen: the hero on the left, the item list on the right, the cart and the buy
 * buttons along the bottom. It fills the ShopManager with references to the nodes, and the clicks
 * lead back into that manager. Item cards are built later from a prefab, and their price labels
 * take the manager's colours. AddShop therefore sets the icons and colours first, then builds the
 * screen, then the dialogs, and last connects the buttons that open the shop.
 */
#include "content/heroes/asset_names.h"
#include "content/home/hero_classes.h"
#include "content/home/home_parts.h"
#include "content/shop/shop_parts.h"
#include "content/ui/front_end_parts.h"

namespace windup {
namespace {

using namespace ui;

constexpr Vec2 kCard{156, 204};
constexpr float kCartTile = 78;
constexpr float kStandShare = 0.34f;  // of the screen's width, on the left
constexpr float kCartHeight = 104;
constexpr float kBuyHeight = 84;
constexpr float kTopBar = 108;
constexpr Color kOwnedPlate = Rgb(0xc7ecb0);
// What each cart place holds, to hint at it while it is empty.
constexpr std::array<std::string_view, kCartPlaces> kPlaceIcons = {"taunt", "hat",    "bow_tie", "mask", "rocket",
                                                                   "star",  "marble", "gun",     "sword"};

// Its amount; `shownIcon` is the currency's icon.
Node AddPrice(Node parent, std::string name, std::string_view icon, Color ink, Ref<Object>& shownIcon) {
  const Node price = AddRow(parent, std::move(name), 3).Size(68, 30);
  shownIcon = AddIcon(price, "Icon", icon, 26);
  return AddLabel(price, "Amount", "", 20).Tint(ink);
}

void BuildItemCard(Object& root, const ShopManager& shop) {
  const Node card = AsButton(Node(root).Size(kCard.x, kCard.y));
  card.ClickSound("equip");
  ItemController& item = root.Add<ItemController>();
  // Lies behind the plate and reaches 6 units past it, so that a chosen card shows a yellow
  // border.
  item.selectedIcon = AddImage(card, "Chosen", ButtonPlate(kYellow, 20)).Fill(-6).Hidden();
  item.priceBGR = AddImage(card, "Plate", kTintable).Fill();
  // The plate is tintable, so a bought card can change colour without another image.
  item.boughtBGRColor = kOwnedPlate;
  item.avt = AddImage(card, "Picture").Size(120).At(Anchor::kTop, {0, -8});
  item.txtName = AddHeading(card, "Name", "", 19).Size(kCard.x - 14, 26).At(Anchor::kBottom, {0, 40});

  const Node priceGroup = AddRow(card, "Prices", 4).Size(kCard.x - 10, 32).At(Anchor::kBottom, {0, 6});
  item.priceGroup = priceGroup;
  // Indexes priceColors, which must be filled before the first card is built.
  item.txtCoin = AddPrice(priceGroup, "CoinPrice", "iron_key", shop.priceColors[ShopManager::kIronKeys], item.coinIcon);
  item.txtDiamond =
      AddPrice(priceGroup, "DiamondPrice", "gold_key", shop.priceColors[ShopManager::kGoldKeys], item.diamondIcon);
  // Shares the bottom of the card with the prices and starts hidden; the two would overlap if both
  // were shown.
  item.useIt = AddBadge(card, "Owned", "Owned", kGreen).At(Anchor::kBottom, {0, 8}).Hidden();
  item.lockPanel = AddIcon(card, "Lock", "lock", 30).At(Anchor::kTopLeft, {8, -8}).Tint(kSoftInk);
  // One badge serves two uses: the item also gets a coral plate for a sale and a green one for
  // something new.
  const Node badge = AddImage(card, "Badge").Size(70, 32).At(Anchor::kTopRight, {6, 10}).Turn(-8);
  item.sale = badge;
  item.txtSale = AddCaption(badge, "Word", "", 19);
  item.saleItem = ButtonPlate(kCoral, 12);
  item.newItem = ButtonPlate(kGreen, 12);
  card.OnClick(item, &ItemController::_SelectHere);
}

// Ends 96 units below the top of the screen (22 + 74). The class list starts at 104, with the same
// left edge, so it drops open just beneath.
void AddClassButton(Node screen, ShopManager& shop) {
  const Node button = AsButton(AddImage(screen, "Class", ButtonPlate(kCream, 22)))
                          .Size(300, 74)
                          .At(Anchor::kTopLeft, {kMargin + 86, -22});
  shop.coinBtn = button;
  shop.moreClassAvt.push_back(AddImage(button, "Avatar").Size(84).CentredAt(Anchor::kLeft, {40, 4}));
  shop.txtClassName = AddHeading(button, "ClassName", "", 28).Size(170, 40).At(Anchor::kLeft, {90, 0});
  AddIcon(button, "Arrow", "down", 30).At(Anchor::kRight, {-14, 0});
  button.OnClick(shop, &ShopManager::OpenClassesPanel);
}

// Open, the list lies over the whole shop, and a tap beside it closes it.
void AddClassList(Node screen, const HomeScene& scene) {
  ShopManager& shop = scene.shop;
  const Node layer = AddBox(screen, "ShopClasses").Fill().Hidden();
  shop.classesPanel = layer;
  // Fills the layer and is added before the card, so the card lies above it and only taps beside
  // the card reach it.
  AsButton(AddBox(layer, "Home").Fill()).ClickSound("ui_back").OnClick(scene.home, &HomeManager::_Home);
  const Node panel = AddCard(layer, "List").Size(404, 470).At(Anchor::kTopLeft, {kMargin + 86, -104});
  panel.Column(10).Pad({16, 16, 16, 18});
  // Three tiles of 116 and two gaps of 12 make 372, so the grid holds three rows of three.
  const Node grid = AddBox(panel, "Grid").Size(372, 372).Grid({116, 116}, 12, 3);
  for (const HeroId hero : kClassOrder) {
    const Node tile = AsButton(AddImage(grid, kHeroNamesById[hero], ButtonPlate(kYellow, 18)));
    AddImage(tile, "Avatar", TeamPictures(hero, "avatar")[1]).Size(100);
    // Dereferenced right here, so the hero's shop entry must already exist; a missing one would
    // fail while the scene is built, not on the tap.
    HeroShop& entry = *shop.heroShops[hero];
    // Captures the HeroShop itself, not the loop's variable, so the entry has to live as long as
    // the tile.
    tile.ClickSound("ui_toggle").OnClick(shop, [&entry] { ShopManager::instan->Show(entry); });
  }
  AddButton(panel, "Use", "Play this toy", "check", kGreen, {300, 64}).OnClick(shop, &ShopManager::_Select);
}

void AddCart(Node screen, ShopManager& shop) {
  const Node cart = AddImage(screen, "Cart", kWell).Row(6).Pad({10, 10});
  // Both vertical anchors are 0, so the height comes from the insets alone: the margin cancels out
  // and leaves kCartHeight. The buy bar is placed in the same way.
  cart.Between({kStandShare, 0}, {1, 0}, {8, -kCartHeight - kMargin, kMargin, kMargin});
  for (int place = 0; place < kCartPlaces; ++place) {
    const Node tile = AsButton(AddImage(cart, fmt::format("Place{}", place), kTile)).Size(0, kCartTile).Grow();
    tile->Add<RemoveItemCart>().index = place;
    AddIcon(tile, "Hint", kPlaceIcons[place], 40).Tint(Color(1, 1, 1, 0.35f));
    // Covers the hint when shown. The "NotOwned" mark is its child and so appears and vanishes
    // with it.
    const Node picture = AddImage(tile, "Item").Size(kCartTile - 8).Hidden();
    AddIcon(picture, "NotOwned", "cart", 26).At(Anchor::kBottomRight, {2, -2});
    shop.selectedItems[place] = picture;
    // Uses the remover added to this same tile above, whose index tells it which place to empty.
    tile.OnClick(*tile->Get<RemoveItemCart>(), &RemoveItemCart::RemoveSelected);
  }
}

void AddBuyBar(Node screen, ShopManager& shop) {
  const Node bar = AddRow(screen, "BuyBar", 12);
  bar.Between({0, 0}, {kStandShare, 0}, {kMargin, -kBuyHeight - kMargin, 0, kMargin}).Hidden();
  shop.buyPanel = bar;
  // Returns the caption, not the button, since the manager writes the price there.
  const auto addBuy = [&](const char* name, std::string_view icon, const Hue& hue) {
    const Node button = AddButton(bar, name, "", icon, hue, {0, kBuyHeight}).Grow();
    return Node(button->Require("Caption"));
  };
  shop.txtBuyCoin = addBuy("BuyWithIronKeys", "iron_key", kYellow);
  shop.txtBuyDiamond = addBuy("BuyWithGoldKeys", "gold_key", kOrange);
  // Climbs from the caption back to its button, so the caption must stay a direct child of it.
  Node(*shop.txtBuyCoin->object->Parent()).OnClick(shop, &ShopManager::BuyWithCoin);
  Node(*shop.txtBuyDiamond->object->Parent()).OnClick(shop, &ShopManager::BuyWithDiamond);
}

void AddShopScreen(const HomeScene& scene) {
  ShopManager& shop = scene.shop;
  // Sits beside the shop's screen, not inside it, so it has to be shown and hidden on its own.
  // Being added first, it lies behind.
  scene.home.UnboxBgr = AddToyRoom(scene.screens).Hidden();
  const Node screen = AddBox(scene.screens, "Shop").Hidden();
  shop.shopPanel = screen;

  AddHeroView(screen, scene).Between({0, 0}, {kStandShare, 0.86f}, {0, 0, 0, kBuyHeight + kMargin});
  AddBackButton(screen).OnClick(shop, &ShopManager::_CloseShop);
  AddClassButton(screen, shop);

  const List list = AddList(screen, "Items");
  // The cart's top edge is at kCartHeight + kMargin, so the list ends kMargin - 10 above it.
  list.frame.Between({kStandShare, 0}, {1, 1}, {8, kTopBar, kMargin, kCartHeight + 2 * kMargin - 10});
  list.content.Grid(kCard, 12).Pad({12, 12});
  shop.shopContent = list.content;
  // Keeps a reference to the manager and runs whenever a card is made, so the manager must outlive
  // the prefab.
  shop.itemControllerPrefap = {"Shop/ItemCard", [&shop](Object& root) { BuildItemCard(root, shop); }};

  AddCart(screen, shop);
  AddBuyBar(screen, shop);
  // Comes after the list and the cart so as to lie over them; the busy cover follows last and lies
  // over this too.
  AddClassList(screen, scene);
  shop.hidePanel = AddBusyCover(screen, "Busy", Plate::Flat({Vec3(kNight), 0.45f}, 0));
}

}  // namespace

void AddShop(const HomeScene& scene) {
  ShopManager& shop = scene.shop;
  // Icons and colours both run iron first, then gold. The cards pick colours by kIronKeys and
  // kGoldKeys, so keep the order.
  shop.currcyItems = {Icon("iron_key"), Icon("gold_key")};
  shop.priceColors = {Rgb(0x5b6b7d), Rgb(0xb9770e)};
  AddShopScreen(scene);
  AddShopDialogs(scene);
  scene.main["Shop"].OnClick(shop, &ShopManager::_OpenShop);
  // The class panel is dereferenced here, so it must be built before the shop.
  Node(*scene.home.selectClassPanel)["DressUp"].OnClick(shop, &ShopManager::_OpenShop);
}

}  // namespace windup
