/*
 * Builds the home's small dialogs: the settings, three offers that share one design, and the two
 * confirm panels. Each dialog's root or panel goes to `HomeManager`, which can then open it.
 * Closing a dialog is mostly a call to its manager and not a mere hiding, so that the manager can
 * act on it. The offers and settings lie in the `dialogs` layer, and the confirm panels in
 * `notices` above it.
 */
#include "content/heroes/asset_names.h"
#include "content/home/home_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/world/device.h"

namespace windup {
namespace {

using namespace ui;

// A picture in turning light over a few words. The caller adds the button.
Dialog AddOffer(Node parent, std::string name, std::string title, std::string_view icon, std::string words,
                const Hue& hue) {
  const Dialog dialog = AddDialog(parent, std::move(name), std::move(title), {600, 480}, hue);
  const Node stage = AddBox(dialog.body, "Stage").Size(190);
  // The rays are wider than the stage of 190 and spill over its edges without taking more room in
  // the dialog's column. They come before the icon, so as to lie behind it.
  AddRays(stage, 320);
  AddIcon(stage, "Icon", icon, 160).Play(Flourish::Kind::Wiggle);
  AddLabel(dialog.body, "Message", std::move(words), 26).Wrapped();
  return dialog;
}

void AddSettings(Node parent, HomeManager& home) {
  const Dialog dialog = AddDialog(parent, "SettingsPanel", "Settings", {600, 380});
  home.settingPanel = dialog.root;
  // Closing and saving are separate calls: the cross cancels, and `_SetGraphic` runs from the
  // button or Enter.
  dialog.close.OnClick(home, &HomeManager::_CancelSetting);

  const Node well = AddImage(dialog.body, "Graphics", kWell).Size(0, 186).Column(2).Pad({36, 10});
  const Node title = AddRow(well, "Title", 10).Size(0, 52);
  AddIcon(title, "Icon", "picture", 46);
  AddHeading(title, "Caption", "Graphics", 30);
  // The marks below name three points of this range, Low at 0 and High at `kHighestQuality`, and
  // would have to change with it.
  home.settingSlider = AddSlider(well, "Quality", 0, Device::kHighestQuality, true);
  const Node marks = AddBox(well, "Marks").Size(0, 32);
  AddLabel(marks, "Low", "Low").At(Anchor::kLeft, {6, 0});
  AddLabel(marks, "Medium", "Medium");
  AddLabel(marks, "High", "High").At(Anchor::kRight, {-4, 0});
  AddButton(dialog.body, "Save", "Save", "check", kGreen).Shortcut(Key::Enter).OnClick(home, &HomeManager::_SetGraphic);
}

void AddTauntGift(Node parent, HomeManager& home) {
  const Dialog dialog = AddOffer(parent, "TauntGift", "A gift for you", "gift",
                                 "A music-box waltz that all your toys can dance. Free!", kPlum);
  home.giveTauntPanel = dialog.root;
  // Closing simply hides this panel, with no call to `HomeManager`, unlike the other dialogs here.
  dialog.close.Hides(dialog.root);
  AddButton(dialog.body, "Accept", "Take it", "taunt", kGreen).Shortcut(Key::Enter);
}

void AddPromotion(Node parent, HomeManager& home) {
  const Dialog dialog =
      AddOffer(parent, "Promotion", "New in the shop", "hat", "Hats, weapons and taunts for every toy.", kOrange);
  home.QCPanel = dialog.root;
  dialog.close.OnClick(home, &HomeManager::CancelQCPanel);
  AddButton(dialog.body, "Visit", "Have a look", "shop", kYellow, {290, kMedium.y});
}

// Takes the whole scene because its button is in another layer. `AddMainScreen` must have run, or
// there is no "Invite" to look up.
void AddInvitation(const HomeScene& scene) {
  const Dialog dialog = AddOffer(scene.dialogs, "Invitation", "Invite friends", "friends",
                                 "Toys are more fun together. The invitation opens in your browser.", kTeal);
  scene.home.invitePanel = dialog.root;
  scene.main["Invite"].Shows(dialog.root);
  dialog.close.OnClick(scene.home, &HomeManager::CancelInvite);
  AddButton(dialog.body, "Open", "Open", "globe", kGreen).OnClick(scene.home, &HomeManager::OpenInvite);
}

// A notice chimes as it comes up; a question follows the tap that asked it, and needs no sound of its own.
void AddNoticeChime(Object& dialog) {
  AudioSource& chime = dialog.Add<AudioSource>();
  chime.clip = SoundNamed("ui_notice");
  chime.positioned = false;
  // The source sits on the dialog's root, so showing the dialog is enough to sound it, and whoever
  // opens a notice need not play anything.
  chime.playWhenShown = true;
}

// `asks` picks between two behaviours. A question has Yes and No, and its cross means No; a notice
// has a single OK, a chime, and a cross that confirms.
ConfirmPanel& AddConfirmPanel(Node parent, std::string name, bool asks) {
  const Dialog dialog = AddDialog(parent, std::move(name), "", {620, 420});
  // These dialogs have no title, so the heading is hidden and the body is stretched over the place
  // it would take.
  dialog.title.Hidden();
  dialog.body.Fill({32, 24, 32, 34});
  ConfirmPanel& panel = dialog.root->Add<ConfirmPanel>();
  if (!asks) AddNoticeChime(*dialog.root);
  const Node stage = AddBox(dialog.body, "Stage").Size(146);
  AddRays(stage, 230);
  panel.imgAvt = AddIcon(stage, "Picture", "info", 132).Pop(0.1f);
  // The body is 620 - 2 * 32 = 556 wide, so lines wrapped at 550 just fit.
  panel.txtContent = AddLabel(dialog.body, "Message", "", 28).Wrapped(550, 108);

  const Node answers = AddRow(dialog.body, "Answers");
  if (asks) AddButton(answers, "No", "No", "close", kSlate).ClickSound("ui_back").OnClick(panel, &ConfirmPanel::Close);
  // The button is made without a caption; the word for it is kept here, beside the text that is to
  // show it.
  panel.textConfirm = asks ? "Yes" : "OK";
  panel.txtConfirm =
      AddButton(answers, "Confirm", "", "check", kGreen).Shortcut(Key::Enter).OnClick(panel, &ConfirmPanel::Confirm);
  // What follows a notice must happen however it is dismissed.
  dialog.close.OnClick(panel, asks ? &ConfirmPanel::Close : &ConfirmPanel::Confirm);
  return panel;
}

}  // namespace

void AddSmallPanels(const HomeScene& scene) {
  AddSettings(scene.dialogs, scene.home);
  AddTauntGift(scene.dialogs, scene.home);
  AddPromotion(scene.dialogs, scene.home);
  AddInvitation(scene);
}

// Two panels of one type, so that a question and a notice do not overwrite each other's message.
// The notice is added second and lies on top if both are up.
void AddConfirmPanels(const HomeScene& scene) {
  scene.home.ConfirmPanel = AddConfirmPanel(scene.notices, "Question", true);
  scene.home.getPanel = AddConfirmPanel(scene.notices, "Notice", false);
}

}  // namespace windup
