/*
 * Builds the taunt list and the recipe for one button in it. The list starts without buttons;
 * GUIController gets the list and the recipe and makes the buttons from them.
 */
#include "content/hud/hud_parts.h"
#include "content/hud/key_cap.h"
#include "heroes/controls/needs_mouse.h"
#include "heroes/hud/dance_button.h"

namespace windup::ui {
namespace {

constexpr float kRowGap = 8;

void BuildTauntButton(Object& root, const GUIController& display) {
  root.Add<Image>(kTile);
  // Height and gap add up to kDanceButtonPitch. With the padding of 4 above and below, three
  // buttons take 3 * (pitch - 8) + 2 * 8 + 8 = 3 * pitch.
  const Node row = AsButton(Node(root).Size(0, GUIController::kDanceButtonPitch - kRowGap)).Row(10).Pad({10, 0, 14, 5});
  DanceButton& taunt = root.Add<DanceButton>();
  taunt.avtDance = AddIcon(row, "Picture", "taunt", 88);
  taunt.txtNameDance = AddHeading(row, "Name", "", 25).Size(0, 80).Grow().Wrapped().Align(Anchor::kLeft);
  // The number is the list's child count at this moment, so it follows the order of building. This
  // only draws the cap and binds no key.
  if (!display.isMobile) AddKeyCap(row, std::to_string(display.danceButtons->ChildCount()));
  row.OnClick(taunt, &DanceButton::_Dance).Hides(*display.dancePanel);
  display.dancePanel->Require("Empty").SetActive(false);
}

}  // namespace

void AddTauntPanel(const Hud& hud, Node parent) {
  GUIController& display = hud.display;
  // A press beside the card closes it.
  const Node panel = AddBox(parent, "Taunts").Hidden();
  // The whole panel is a button, so it must not shrink when pressed.
  panel->Add<Button>().pressedScale = 1;
  panel->Add<NeedsMouse>();
  display.dancePanel = panel.Shortcut(Key::T).OnClick(display, &GUIController::_OpenDancePanel);
  hud.states.untilEnd.push_back(panel);

  const Node card = AddCard(panel, "Card").Size(370, 540).At(Anchor::kRight, {-kMargin - 10, -30}).Pop();
  const List list = AddList(card, "List");
  list.frame.Fill({18, 48, 18, 26});
  list.content.Column(kRowGap, Anchor::kTop).Pad({10, kRowGap / 2}).Get<Rect>().fitHeight = false;
  AddLabel(list.frame, "Empty", "This toy knows no taunts yet. The shop has plenty!").Wrapped(260, 160).Tint(kSoftInk);
  AddRibbon(card, "Title", "Taunts", kPlum).CentredAt(Anchor::kTop);
  AddCloseButton(card).CentredAt(Anchor::kTopRight, {-16, -14}).Hides(panel);

  display.danceButtons = list.content;
  // Captures the controller and not hud, which is a local of AddMatchDisplay and gone when buttons
  // are built later.
  display.danceButtonPref = {"Taunt", [&display](Object& root) { BuildTauntButton(root, display); }};
}

}  // namespace windup::ui
