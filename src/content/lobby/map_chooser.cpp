/*
 * Builds the page where a mode is picked by tab and a battle by card. AddMapChooser sorts the
 * match slots under the tab of their mode and gives SelectMapPanel a title and a build callback
 * for each slot. BuildMapButton is that callback: it turns an empty object into a card that
 * reports its slot to the panel's selection.
 */
#include "content/lobby/lobby_screens.h"
#include "content/lobby/slot_looks.h"
#include "content/match/match_slots.h"
#include "frontend/lobby/select_map_button.h"

namespace windup {
namespace {

using namespace ui;

// Three cards and two gaps of 26 take 1216 of the body's 1232, so a fourth would not fit in the
// row. Below the tabs, 100 + 376 leaves 108 for the confirm button, which is 88 high.
constexpr Vec2 kCardSize{388, 376};

void BuildMapButton(Object& root, int slot) {
  SelectMapButton& button = root.Add<SelectMapButton>();
  button.sceneId = slot;
  const Node card = AsButton(root).Size(kCardSize.x, kCardSize.y).Column(4, Anchor::kTop).Pad({16, 16, 16, 24});
  // The card already counts among its parent's children, so cards added one by one get 0, 0.05,
  // 0.1 and so on. It must have a parent before this runs.
  card.Pop(0.05f * (root.Parent()->ChildCount() - 1)).OnClick(button, &SelectMapButton::SelectThisMap);
  root.Add<Image>(kCard);

  SlotPreview& preview = AddSlotPreview(card, kCardSize.x - 32).Get<SlotPreview>();
  AddHeading(card, "Name", kMapTitles[slot], 34);
  preview.goal = AddLabel(card, "Goal", "", 21).Wrapped(kCardSize.x - 56, 58).Tint(kSoftInk);
  // AddSlotPreview has already shown slot 0, when there was no goal label. This second call picks
  // the card's own slot and comes after the label is attached.
  preview.Show(slot);

  // The ring reaches 8 beyond the card on each side, and its radius is larger by the same 8, so
  // the corners stay parallel.
  const Node mark = AddImage(card, "Chosen", Plate::Ring(kGoldInk, kCard.radius + 8, 9)).Floating().Fill(-8);
  const Node disc = AddImage(mark, "Tick", ButtonPlate(kGreen, Plate::kRound)).Size(64).Pop();
  AddIcon(disc.CentredAt(Anchor::kTopRight, {-20, -20}), "Icon", "check", 40).At(Anchor::kCentre, {0, 2});
  button.selected = mark;
}

}  // namespace

Node AddMapChooser(const HomeScene& scene) {
  const MenuScreen screen = AddMenuScreen(scene.screens, "MapChooser", "Choose a battle");
  SelectMapPanel& panel = screen.root->Add<SelectMapPanel>();
  screen.back.OnClick(panel, &SelectMapPanel::Back);

  const Node tabs = AddTabs(screen.body, "Modes").AlongTop(74);
  for (const ModeLook& look : kModeLooks) {
    SelectMapPanel::Tab& tab = panel.tabs.emplace_back();
    tab.toggle = AddTab(tabs, look.name, look.name, look.icon);
    for (int slot = 0; slot < kMapSlotCount; ++slot) {
      if (kMatchSlots[slot].mode != look.mode) continue;
      tab.maps.push_back(slot);
      // The slot is captured by value because the callback outlives the loop.
      panel.mapButtons[slot] = {kMapTitles[slot], [slot](Object& root) { BuildMapButton(root, slot); }};
    }
  }
  panel.mapButtonPos = AddRow(screen.body, "Maps", 26).AlongTop(kCardSize.y, {0, 100, 0, 0});
  panel.confirmButton = AddButton(screen.body, "Confirm", "Choose", "check", kYellow, {330, 88})
                            .At(Anchor::kBottomRight)
                            .Shortcut(Key::Enter)
                            .OnClick(panel, &SelectMapPanel::Confirm);
  return screen.root;
}

}  // namespace windup
