/*
 * Builds a sheet of the kit's controls, with form, room list and buttons side by side and a dialog
 * on a canvas of its own, then works it through Hands and saves pictures of it. The fixture's
 * constructor builds the sheet, so the test starts with everything in place. The test finds nodes
 * by the names given here, so renaming a node means changing the test too. Its steps build on each
 * other: the dialog's shot is compared with the first one.
 */
#include "content/ui/kit.h"
#include "platform/ui/screen.h"
#include "support/hands.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using namespace ui;

void AddForm(Node screen) {
  const Node card = AddCard(screen, "Form").Size(400, 560).At(Anchor::kLeft, {kMargin, -50}).Column(10).Pad({26, 30});
  AddRibbon(card, "Ribbon", "Sign in").Floating().CentredAt(Anchor::kTop);
  AddField(card, "Name", "Username", "person");
  AddField(card, "Password", "Password", "lock").Get<InputField>().masked = true;
  AddDropdown(card, "Region", {"Europe", "Asia", "Australia", "Canada", "India", "Japan", "South America", "Turkey"});
  AddSwitch(card, "Music", "Music", true);
  AddSwitch(card, "Public", "Public room");
  // Runs from 0 to 2 in whole steps: the test slides it to 0.55 of its length, which is 1.1, and
  // reads back 1.
  AddSlider(card, "Quality", 0, 2, true);
}

void AddRooms(Node screen) {
  const Node card = AddCard(screen, "Rooms").Size(440, 560).At(Anchor::kCentre, {20, -50}).Column(12);
  card.Pad({22, 22, 22, 30});
  const Node tabs = AddTabs(card, "Tabs");
  AddTab(tabs, "Hats", "Hats", "hat");
  AddTab(tabs, "Weapons", "Weapons", "gun");
  const List list = AddList(card, "List");
  list.frame.Grow();
  // The second name mixes Latin, Greek and Cyrillic letters and the third is wider than its row,
  // so the picture shows how a label copes with both.
  for (const char* name : {"Block Town", "Größe Ελλάδα Привет", "A name that is far too long for any row of this list",
                           "Dollhouse", "Workbench", "Branch Line"}) {
    const Node row = AsButton(AddImage(list.content, name, kTile)).Size(0, 68).Row(10).Pad({12, 0, 12, 4});
    AddIcon(row, "Icon", "flag", 44);
    AddLabel(row, "Name", name).Grow().Align(Anchor::kLeft);
    AddBadge(row, "Players", "3/10", kTeal);
  }
  AddLabel(card, "Hint", "Wind-up toys fight over an empty house on a sunny afternoon.", 20).Wrapped().Tint(kSoftInk);
  const Node bar = AddProgressBar(card, "Bar");
  bar.Get<Slider>().SetValue(0.62f);
  bar.Get<Text>().text = "62%";
}

// Takes the finished dialog because the Wheel button is tied to it here; the dialog therefore has
// to be built first.
void AddButtons(Node screen, Node dialog) {
  const Node column = AddColumn(screen, "Buttons").Size(350, 600).At(Anchor::kRight, {-12, -46});
  const Node menu = AddRow(column, "Menu");
  AddMenuButton(menu, "Shop", "Shop", "shop", kOrange);
  AddMenuButton(menu, "Wheel", "Wheel", "wheel", kPlum).Shows(dialog);
  AddBadge(AddMenuButton(menu, "Daily", "Daily", "calendar"), "New", "1").CentredAt(Anchor::kTopRight, {-8, -6});
  const Node pair = AddRow(column, "Pair", 8);
  AddButton(pair, "No", "Cancel", "close", kSlate, kSmall);
  AddButton(pair, "Yes", "Save", "check", kGreen, kSmall);
  AddButton(column, "Locked", "Play with bots", "bots").Get<Button>().interactable = false;
  const Node hud = AddRow(column, "Match");
  AddHudButton(hud, "Fire", "fire", 110);
  AddHudButton(hud, "Jump", "jump");
  Image& cooldown = AddImage(AddHudButton(hud, "Cloak", "cloak"), "Cooldown", WithRadius(kGlass, 99)).Get<Image>();
  cooldown.fill = Image::Fill::Clockwise;
  cooldown.fillAmount = 0.65f;
  AddButton(column, "Play", "Play", "play", kYellow, kLarge);
}

Node AddPrizeDialog(Node canvas) {
  const Dialog dialog = AddDialog(canvas, "Prize", "Lucky Wheel", {600, 440}, kPlum);
  // The root is hidden, not just the body, and it is also what the function returns, so the Wheel
  // button can show the same node again.
  dialog.close.Hides(dialog.root);
  const Node stage = AddBox(dialog.body, "Stage").Size(170);
  AddRays(stage, 300);
  AddIcon(stage, "Key", "gold_key", 150);
  AddLabel(dialog.body, "Question", "Watch a video and get 5 Gold Keys?", 28).Wrapped();
  const Node answers = AddRow(dialog.body, "Answers");
  AddButton(answers, "Later", "Later", "close", kCoral);
  AddButton(answers, "Watch", "Watch", "advert", kGreen);
  return dialog.root;
}

void BuildSheet() {
  const Node screen = NewCanvas("Sheet");
  AddBackdrop(screen);
  const Node bar = AddRow(screen, "Bar").AlongTop(76, {kMargin, 10});
  AddBackButton(bar);
  AddTitle(bar, "Title", "Toy box");
  AddSpacer(bar);
  AddCaption(bar, "Ping", "42ms");
  AddChip(bar, "Iron", "iron_key").Get<Text>().text = "12450";
  AddChip(bar, "Gold", "gold_key").Get<Text>().text = "85";
  AddRoundButton(bar, "Settings", "gear");
  AddForm(screen);
  AddRooms(screen);
  // The inner call runs first, as an argument, and hands its root to the Wheel button.
  AddButtons(screen, AddPrizeDialog(NewCanvas("Dialogs", 1)));
}

class KitSheet : public WorldTest {
 protected:
  KitSheet() { BuildSheet(); }

  Hands hands{runtime, [this] { Step(); }};
};

TEST_F(KitSheet, EveryControlWorksAndIsDrawn) {
  hands.Type("Form/Name", "Clockwork Cat");
  hands.Type("Password", "secret");
  hands.Slide("Quality", 0.55f);
  hands.Choose("Region", "South America");
  hands.Tap("Weapons");
  hands.Tap("Password");
  // The text comes in the order of the form's nodes. What was typed replaces the placeholders, and
  // the six letters of the password show as six dots because that field is masked.
  EXPECT_EQ(hands.Read("Form"), "Sign in Clockwork Cat •••••• South America Music Public room");
  EXPECT_EQ(hands.Find("Quality")->Get<Slider>()->Value(), 1);
  EXPECT_FALSE(hands.Find("Hats/On"));
  Run(0.3f);
  // Kept as the picture without the dialog, for the comparison further down.
  const Shot sheet = SaveShot(runtime, "kit_sheet");
  SaveShot(runtime, "kit_sheet_wide", {2100, 900});

  // Resized before the tap, so that the list opens in the layout that the picture of the same size
  // then shows.
  Current<Screen>().SetPixelSize(1024, 768);
  hands.Tap("Region");
  Run(0.3f);
  SaveShot(runtime, "kit_sheet_dropdown", {1024, 768});
  hands.Hit(Key::Escape);
  EXPECT_FALSE(hands.Find("Region options"));

  hands.Tap("Wheel");
  Run(0.4f);
  EXPECT_GT(SaveShot(runtime, "kit_sheet_dialog").DifferenceFrom(sheet), 0.8f);
  // An open dialog keeps presses from the sheet beneath it; Escape must close it and give the
  // buttons back.
  EXPECT_FALSE(hands.CanPress("Play"));
  hands.Hit(Key::Escape);
  EXPECT_TRUE(hands.CanPress("Play"));
}

}  // namespace
}  // namespace windup::test
