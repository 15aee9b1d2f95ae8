/*
 * Builds two screens for picking a hero: the chooser in the `chooser` layer and the newcomer's
 * picker in the `dialogs` layer. Both start hidden, and their panels, texts and marks are stored
 * in `HomeManager`, `ShopManager` or `SelectHeroFirstTime`, which work them afterwards.
 * `AddClassToggles` fills `heroShops`, and `AddFirstTimePicker` reads that list, so
 * `AddClassChooser` has to run first. Lists of heroes are indexed by hero id, while the places on
 * screen follow `kClassOrder`.
 */
#include "content/heroes/asset_names.h"
#include "content/home/hero_classes.h"
#include "content/home/home_parts.h"
#include "content/ui/front_end_parts.h"
#include "frontend/home/class_select_togle.h"
#include "frontend/home/select_hero_first_time.h"

namespace windup {
namespace {

using namespace ui;

constexpr Vec2 kClassTile{112, 140};
constexpr float kSideWidth = 372;

// The tile is both the toggle and the home of the hero's `HeroShop`, so the entry lives as long as
// the tile does.
HeroShop& AddClassToggle(Node grid, HeroId hero) {
  const Node tile = AddImage(grid, kHeroNamesById[hero], ButtonPlate(kYellow));
  Toggle& toggle = tile->Add<Toggle>();
  toggle.group = grid;
  tile.ClickSound("ui_toggle");

  ClassSelectTogle& rules = tile->Add<ClassSelectTogle>();
  rules.bgr = AddImage(tile, "Off", ButtonPlate(kCream));
  rules.classTeams = TeamPictures(hero, "avatar");
  rules.classOn = AddImage(tile, "Avatar", rules.classTeams[1]).Size(98).At(Anchor::kTop, {0, -6});
  rules.txtIndex = AddHeading(tile, "Name", kHeroNamesById[hero], 20).AlongBottom(28, {6, 0, 6, 10});
  rules.colorIndex = {kInk, kYellow.rim};

  HeroShop& entry = AddHeroShop(*tile, hero);
  // The entry and the toggle share one avatar image. `AddClassToggles` reads its sprite through
  // `avt`, so this must be set before the entry is returned.
  entry.avt = rules.classOn;
  return entry;
}

void AddClassToggles(Node screen, const HomeScene& scene) {
  // Three tiles and two gaps of 10 each way: 3 * 112 + 20 = 356 wide, 3 * 140 + 20 = 440 high.
  const Node grid = AddBox(screen, "Classes").Size(3 * kClassTile.x + 20, 3 * kClassTile.y + 20);
  grid.At(Anchor::kLeft, {kMargin, -10}).Grid(kClassTile, 10, 3)->Add<ToggleGroup>();
  // Both lists get their full length first, because the loop goes by `kClassOrder` and writes by
  // hero id, which need not rise from one step to the next.
  scene.shop.heroShops.resize(kHeroCount);
  scene.home.allAvtClasses.resize(kHeroCount);
  for (const HeroId hero : kClassOrder) {
    scene.shop.heroShops[hero] = AddClassToggle(grid, hero);
    scene.home.allAvtClasses[hero] = scene.shop.heroShops[hero]->avt->sprite;
  }
}

void AddClassCard(Node screen, HomeManager& home) {
  const Node card = AddCard(screen, "ClassCard").Size(kSideWidth, 370).At(Anchor::kRight, {-kMargin, 40});
  card.Column(10).Pad({24, 46, 24, 28});
  home.txtClassName = AddRibbon(card, "ClassName", "").Floating().CentredAt(Anchor::kTop);
  // The 48 is the card's padding of 24 on either side, which leaves 372 - 48 = 324 for the text.
  home.txtDescription = AddLabel(card, "Description", "", 23).Wrapped(kSideWidth - 48, 136);
  home.classFigures = AddHeroFigures(card);
}

// `boderSelect` must already have a slot for `hero`, since the mark is stored by index.
Node AddPortrait(Node shelf, HeroId hero, SelectHeroFirstTime& picker) {
  const Node tile = AsButton(AddImage(shelf, kHeroNamesById[hero], kTile)).Size(124, 240);
  // The negative inset lets the mark stick out by 4 on each side, 132 by 248 behind a tile of 124
  // by 240, so that it shows as a border.
  picker.boderSelect[hero] = AddImage(tile, "Chosen", ButtonPlate(kYellow, 16)).Fill(-4);
  AddImage(tile, "Portrait", TeamPictures(hero, "portrait")[1]).Size(190).At(Anchor::kTop, {0, -8});
  AddHeading(tile, "Name", kHeroNamesById[hero], 22).AlongBottom(30, {6, 0, 6, 10});
  // `hero` is captured by value because the parameter is gone by the time of the click. The picker
  // is captured by reference, and sits on the screen that holds this tile.
  return tile.OnClick(picker, [&picker, hero] { picker._Select(hero); });
}

}  // namespace

void AddClassChooser(const HomeScene& scene) {
  HomeManager& home = scene.home;
  home.selectClassBgr = AddToyRoom(scene.chooser).Hidden();
  const Node screen = AddBox(scene.chooser, "ClassChooser").Hidden();
  home.selectClassPanel = screen;

  AddHeroOnRug(screen, scene);
  AddBackButton(screen).OnClick(home, &HomeManager::CancelSelectClass);
  AddTitle(screen, "Title", "Choose your toy").At(Anchor::kTopLeft, {116, -34});
  AddClassToggles(screen, scene);
  AddClassCard(screen, home);
  AddButton(screen, "DressUp", "Dress up", "hat", kOrange).At(Anchor::kBottomLeft, {kMargin, kMargin});

  // Both buttons take the same corner and the same Enter key, so they are alternatives. Each has
  // its own field in `HomeManager`, so that one can be shown without the other.
  const auto addMainButton = [&](const char* name, const char* caption, const char* icon, const Hue& hue) {
    return AddButton(screen, name, caption, icon, hue, {kSideWidth, kLarge.y})
        .At(Anchor::kBottomRight, {-kMargin, kMargin})
        .Shortcut(Key::Enter);
  };
  home.btnStartWithBot = addMainButton("StartWithBots", "Battle!", "play", kYellow);
  home.btnKeepClass = addMainButton("Choose", "Choose", "check", kGreen).OnClick(home, &HomeManager::KeepSelectedClass);
}

void AddFirstTimePicker(const HomeScene& scene) {
  const Node screen = AddBox(scene.dialogs, "FirstTime").Hidden();
  scene.home.firstTimePanel = screen;
  SelectHeroFirstTime& picker = screen->Add<SelectHeroFirstTime>();
  picker.heroShops = scene.shop.heroShops;
  // Must come before the portraits, which write their marks into this list by hero id.
  picker.boderSelect.resize(kHeroCount);

  AddBackdrop(screen);
  AddTitle(screen, "Title", "Meet the toys", 60).At(Anchor::kCentre, {0, 296});
  // Nine portraits of 124 and eight gaps of 12 take 1116 + 96 = 1212 of the 1232.
  const Node shelf = AddRow(screen, "Toys", 12).Size(1232, 250).At(Anchor::kCentre, {0, 116});
  // Counts places rather than heroes, since the value given to `Pop` grows along the shelf: 0 for
  // the first toy, 0.32 for the ninth.
  for (std::size_t place = 0; place < kClassOrder.size(); ++place) {
    AddPortrait(shelf, kClassOrder[place], picker).Pop(0.04f * place);
  }

  const Node card =
      AddCard(screen, "Card").Size(1000, 204).At(Anchor::kCentre, {0, -128}).Row(28).Pad({34, 16, 34, 26});
  const Node words = AddColumn(card, "Words", 4).Grow();
  picker.txtName = AddHeading(words, "Name", "Welcome to the toy box!", 40);
  picker.txtDescription =
      AddLabel(words, "Description", "Nine wind-up heroes, each with a knack of its own. Tap one to get to know it.")
          .Wrapped();
  picker.figures = AddHeroFigures(card);
  // The figures get a fixed width, and the column of words, which grows, takes what is left of the
  // card.
  Node(*picker.figures->object).Size(360, 0);
  AddButton(screen, "OK", "Let's go!", "check", kGreen, {290, 84})
      .At(Anchor::kCentre, {0, -294})
      .Shortcut(Key::Enter)
      .OnClick(picker, &SelectHeroFirstTime::_OK);
}

}  // namespace windup
