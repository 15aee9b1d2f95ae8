/*
 * Puts the home scene together: first the managers, the stage and the empty layers, then the parts
 * that fill them. `AddLayers` returns a `HomeScene`, through which the builders share the managers
 * and find each other's nodes. Their order matters: the invitation looks for a button of the main
 * screen, and the first-time picker reads the list that the class chooser fills.
 */
#include "content/home/home_scene.h"

#include "content/heroes/asset_names.h"
#include "content/home/home_parts.h"
#include "content/lobby/lobby_screens.h"
#include "content/rewards/reward_screens.h"
#include "content/shop/shop_parts.h"
#include "content/ui/front_end_parts.h"

namespace windup {
namespace {

using namespace ui;

HomeManager& AddHomeManager() {
  Object& root = NewObject("HomeManager");
  HomeManager& home = root.Add<HomeManager>();
  home.audioSource = root.Add<AudioSource>();
  home.audioSource->clip = SoundNamed("music_home");
  home.audioSource->loop = true;
  home.audioSource->positioned = false;
  home.tauntMusicClip = SoundNamed("music_taunt");
  home.characterIntros = {SoundNamed("wind_up")};
  home.countSound = SoundNamed("coin_tick");
  return home;
}

// The initialisers run from top to bottom, and the order in which the boxes are added is the order
// in which they are stacked. Moving a line would change which layer covers which. Dialogs and
// notices hang from the canvas, not from `selection`, and so outlast its hiding.
HomeScene AddLayers() {
  HomeManager& home = AddHomeManager();
  const Node canvas = NewCanvas("Home");
  AddToyRoom(canvas);
  const Node selection = AddBox(canvas, "Selection");
  home.selectionPanel = selection;
  return {.home = home,
          .shop = NewObject("ShopManager").Add<ShopManager>(),
          .heroCamera = AddHeroStand(home),
          .main = AddBox(selection, "Main"),
          .screens = AddBox(selection, "Screens"),
          .chooser = AddBox(selection, "Chooser"),
          .keys = AddBox(selection, "Keys"),
          .dialogs = AddBox(canvas, "Dialogs"),
          .notices = AddBox(canvas, "Notices")};
}

}  // namespace

void BuildHomeScene() {
  AddLayoutManager();
  const HomeScene scene = AddLayers();
  AddMainScreen(scene);
  AddBalances(scene);
  AddClassChooser(scene);
  AddLobbyScreens(scene);
  AddSmallPanels(scene);
  AddShop(scene);
  AddFeaturedItem(scene);
  AddRewardScreens(scene);

  // Last, so that a newcomer sees it before any other panel.
  AddFirstTimePicker(scene);
  AddConfirmPanels(scene);
}

}  // namespace windup
