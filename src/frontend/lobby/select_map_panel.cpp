/*
 * Lets the player choose a map by tabs, either for the home scene or, while the room panel is
 * open, for the room. Opening a tab rebuilds its cards, and SelectAMap announces the choice so
 * that each card can update its mark.
 */
#include "frontend/lobby/select_map_panel.h"

#include <algorithm>

#include "frontend/discard.h"
#include "frontend/home/home_manager.h"
#include "frontend/layout_manager_all.h"
#include "frontend/lobby/lobby_main_panel.h"

namespace windup {
namespace {

bool Offers(const SelectMapPanel::Tab& tab, int slot) { return std::ranges::count(tab.maps, slot) > 0; }

bool ChoosingForRoom() { return LobbyMainPanel::instan->InsideRoomPanel->IsActive(); }

}  // namespace

void SelectMapPanel::OnCreate() {
  instan = this;
  for (const Tab& tab : tabs) {
    // The handler keeps a reference to the tab, so tabs must not be resized afterwards.
    tab.toggle->onChanged.Connect(this, [this, &tab](bool on) {
      if (on) Open(tab);
    });
  }
}

void SelectMapPanel::OnEnable() {
  SelectAMap(HomeManager::instan->gameMode);
  const Tab& tab = *std::ranges::find_if(tabs, [this](const Tab& each) { return Offers(each, mapSelected); });
  // A toggle that is already on would not report a change, so its tab is opened directly.
  tab.toggle->IsOn() ? Open(tab) : tab.toggle->SetOn(true);
}

void SelectMapPanel::Open(const Tab& tab) {
  DiscardChildren(*mapButtonPos);
  const bool refused =
      Offers(tab, HomeManager::kRobotsSlot) && ChoosingForRoom() && !InsideRoomManager::CheckCanRobots();
  confirmButton->interactable = !refused;
  if (refused) {
    return HomeManager::instan->getPanel->Create("Tin Invasion is only available in rooms of at most 5 players.",
                                                 LayoutManagerAll::instan->warning, {}, "OK");
  }
  for (const int slot : tab.maps) Instantiate(mapButtons.at(slot), *mapButtonPos);
  // The current choice survives if the tab offers it; otherwise the tab's first map is taken.
  if (!Offers(tab, mapSelected)) SelectAMap(tab.maps.front());
}

void SelectMapPanel::SelectAMap(int mapId) {
  mapSelected = mapId;
  OnSelectAMap.Emit();
}

void SelectMapPanel::Confirm() {
  if (!ChoosingForRoom()) return HomeManager::instan->ConfirmSelectMap(mapSelected);
  InsideRoomManager::instance->SetGameMode(mapSelected);
  Back();
}

}  // namespace windup
