/*
 * Builds the windows that open over a match and the cover shown while it loads. A builder makes
 * its nodes, stores the root in the field through which GUIController or ArenaManager reaches it,
 * and sends button presses back to methods of those two. The four in-match windows also go into
 * the untilEnd list of DisplayStates, which the loading cover does not join. A Hud comes in as
 * const, but its members are references, so the builders can still write to the controllers behind
 * it.
 */
#include "content/hud/hud_parts.h"
#include "heroes/controls/needs_mouse.h"
#include "platform/world/device.h"

namespace windup::ui {
namespace {

// At the slow end a drag of 100 units turns by 5 degrees, at the fast end by 65.
constexpr float kSlowestTurn = 0.05f;  // degrees per unit of drag
constexpr float kFastestTurn = 0.65f;

// The label is copied into the row's name first ("Graphics" gives "GraphicsRow") and moved into
// the heading last, since nothing may read it after the move. The heading's fixed width makes the
// controls of all rows start at the same place.
Node AddSettingRow(Node body, std::string label, std::string_view icon) {
  const Node row = AddRow(body, label + "Row").Size(0, kTouchSize + 6);
  AddIcon(row, "Icon", icon, 48);
  AddHeading(row, "Label", std::move(label), 27).Size(170, 48).Align(Anchor::kLeft);
  return row;
}

// Returns the slider and not its row, because the slider is what the controller has to keep. Both
// end labels are 50 wide and the slider grows into what is left, so sliders line up from row to
// row.
Node AddSettingSlider(Node body, const char* label, std::string_view icon, Vec2 range, bool wholeNumbers,
                      const char* low, const char* high) {
  const Node row = AddSettingRow(body, label, icon);
  AddLabel(row, "Low", low, 19).Size(50, 30).Tint(kSoftInk);
  const Node slider = AddSlider(row, label, range.x, range.y, wholeNumbers).Grow();
  AddLabel(row, "High", high, 19).Size(50, 30).Tint(kSoftInk);
  return slider;
}

// The sliders get no handlers here: Save runs _SetGraphic and the close button runs
// _CancelSetting, so it is up to the controller to read or restore their values.
void AddSettings(const Hud& hud, Node parent) {
  GUIController& display = hud.display;
  const Dialog dialog = AddMatchDialog(parent, "Settings", "Settings", {760, 450});
  display.settingPanel = dialog.root;
  hud.states.untilEnd.push_back(dialog.root);
  dialog.close.OnClick(display, &GUIController::_CancelSetting);

  // Whole numbers only, from 0 to kHighestQuality, so a stop on the slider is one quality level.
  display.settingSlider =
      AddSettingSlider(dialog.body, "Graphics", "picture", {0, Device::kHighestQuality}, true, "Low", "High");
  display.dragSlider =
      AddSettingSlider(dialog.body, "Sensitivity", "crosshair", {kSlowestTurn, kFastestTurn}, false, "Slow", "Fast");
  const Node music = AddSettingRow(dialog.body, "Music", "music");
  AddSpacer(music);
  // Keeps the caption inside the button, not the button itself. It is built empty and needs its
  // text from the controller. A click runs SwichMusicState directly, without waiting for Save.
  display.musicStatus = AddButton(music, "Music", "", "sound", kTeal, kSmall)
                            .ClickSound("ui_toggle")
                            .OnClick(display, &GUIController::SwichMusicState)["Caption"];

  AddSpacer(dialog.body);
  const Node buttons = AddRow(dialog.body, "Buttons");
  // The button has two handlers: one cancels the settings, the other opens the layout editor.
  // Dropping the first would leave the settings to lie over the controls being moved.
  if (display.isMobile) {
    AddButton(buttons, "EditLayout", "Move controls", "move", kOrange, {330, kMedium.y})
        .OnClick(display, &GUIController::_CancelSetting)
        .OnClick(display, &GUIController::OpenCustomControl);
  }
  AddButton(buttons, "Save", "Save", "check", kGreen)
      .Shortcut(Key::Enter)
      .OnClick(display, &GUIController::_SetGraphic);
}

// A plain card instead of a match dialog, so it carries no NeedsMouse; the button that opens it is
// made only when isMobile is set.
void AddLayoutEditor(const Hud& hud, Node parent) {
  GUIController& display = hud.display;
  const Node card = AddCard(parent, "LayoutEditor").Size(520, 170).At(Anchor::kTop, {0, -kMargin}).Hidden().Pop();
  card.Column(10).Pad({kMargin, 0, kMargin, 10});
  display.customControlPanel = card;
  hud.states.untilEnd.push_back(card);
  AddHeading(card, "Help", "Drag the stick and the fire button", 26);
  const Node buttons = AddRow(card, "Buttons");
  AddButton(buttons, "Cancel", "Cancel", "close", kSlate, {200, kTouchSize})
      .Shortcut(Key::Escape)
      .OnClick(display, &GUIController::CloseCustomControl);
  AddButton(buttons, "Save", "Save", "check", kGreen, {200, kTouchSize})
      .OnClick(display, &GUIController::SaveCustomControl);
}

// The close button and Stay both run CancelQuitGame, so Leave is the one way to ConfirmQuitGame.
// Neither answer is given a key here.
void AddQuitQuestion(const Hud& hud, Node parent) {
  ArenaManager& arena = hud.scene.arena;
  const Dialog dialog = AddMatchDialog(parent, "QuitQuestion", "Leave the match?", {620, 300}, kCoral);
  arena.confirmQuitGamePanel = dialog.root;
  hud.states.untilEnd.push_back(dialog.root);
  dialog.close.OnClick(arena, &ArenaManager::CancelQuitGame);
  AddLabel(dialog.body, "Words", "You will get no keys for this match.", 27).Grow();
  const Node buttons = AddRow(dialog.body, "Buttons");
  AddButton(buttons, "Stay", "Stay", "play", kGreen).OnClick(arena, &ArenaManager::CancelQuitGame);
  AddButton(buttons, "Leave", "Leave", "exit", kCoral).OnClick(arena, &ArenaManager::ConfirmQuitGame);
}

void AddLostConnection(const Hud& hud, Node parent) {
  const Dialog dialog = AddMatchDialog(parent, "LostConnection", "Connection lost", {620, 390}, kOrange);
  hud.display.disConnectPanel = dialog.root;
  hud.states.untilEnd.push_back(dialog.root);
  // With the close button hidden, Retry is the one control this dialog offers.
  dialog.close.Hidden();
  AddIcon(dialog.body, "Picture", "no_wifi", 110).Play(Flourish::Kind::Wiggle);
  AddLabel(dialog.body, "Words", "You can play the rest of this match offline.", 25).Grow();
  AddButton(dialog.body, "Retry", "Retry", "refresh", kGreen)
      .Shortcut(Key::Enter)
      .OnClick(hud.display, &GUIController::Retry);
}

}  // namespace

// NeedsMouse sits on the dialog's root, so it comes and goes with the window that the controllers
// show and hide.
Dialog AddMatchDialog(Node parent, std::string name, std::string title, Vec2 size, const Hue& hue) {
  const Dialog dialog = AddDialog(parent, std::move(name), std::move(title), size, hue);
  dialog.root->Add<NeedsMouse>();
  return dialog;
}

void AddMatchDialogs(const Hud& hud, Node parent) {
  AddLayoutEditor(hud, parent);
  AddSettings(hud, parent);
  AddQuitQuestion(hud, parent);
  AddLostConnection(hud, parent);
}

// Unlike the layout editor, the cover is not hidden when built, so it hides the match until the
// arena, which gets it as loadingPanel, takes it away.
void AddLoadingCover(const Hud& hud, Node parent) {
  const Node cover = AddBox(parent, "Loading");
  cover->Add<NeedsMouse>();
  hud.scene.arena.loadingPanel = cover;
  AddBackdrop(cover);
  AddLogo(cover, 560).At(Anchor::kCentre, {0, 90}).Play(Flourish::Kind::Bob);
  // Offsets count upwards from the centre: the words, 64 high at -110, end at -142, and the bar,
  // 40 high at -180, begins at -160, which leaves 18 between them.
  const Node words = AddRow(cover, "Words").Size(600, 64).At(Anchor::kCentre, {0, -110});
  AddIcon(words, "Gear", "gear", 52).Play(Flourish::Kind::Spin);
  AddTitle(words, "Caption", "Winding up...", 38);
  hud.scene.arena.loadingBar = AddProgressBar(cover, "Progress", kYellow).Size(520, 40).At(Anchor::kCentre, {0, -180});
}

}  // namespace windup::ui
