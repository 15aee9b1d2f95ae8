/*
 * Builds the Engineer's menu, with its choices and its placing buttons, and the card that
 * describes a building. The controller sits on the menu, receives references to the parts as they
 * are made, and is what the buttons call when clicked. The card hangs on the menu's parent, so it
 * can be shown while the menu is hidden.
 */
#include "content/buildings/build_panel.h"

#include "content/hud/key_cap.h"
#include "content/ui/kit.h"

namespace windup {
namespace {

using namespace ui;

constexpr Vec2 kChoiceSize{124, 146};
constexpr Key kBuildKey = Key::F;
constexpr Key kCancelKey = Key::Q;

struct Choice {
  const char* name;
  const char* picture;
  Key key;  // after those of the two weapons
};

// The rows follow the order of the build kinds, because a row's index is passed to `SelectBuild`
// as the kind.
constexpr PerBuildKind<Choice> kChoices = {{{"Sentry", "sentry_1", Key::Digit3},
                                            {"Entrance", "teleport_enter", Key::Digit4},
                                            {"Exit", "teleport_exit", Key::Digit5},
                                            {"Dispenser", "dispenser_1", Key::Digit6}}};

Sprite PictureOf(std::string_view model) { return Sprite(fmt::format("buildings/{}_icon", model)); }

void AddChoice(FunctionPanelController& panel, Node row, int kind) {
  const Choice& choice = kChoices[kind];
  const Node tile = AsButton(AddImage(row, choice.name, kTile)).Size(kChoiceSize.x, kChoiceSize.y);
  const Node face = AddBox(tile, "Face");
  // The control group covers the face alone. The cooldown clock hangs on the tile beside it, so
  // what the group does to the face leaves the clock as it is.
  panel.options[kind] = face->Add<ControlGroup>();
  AddImage(face, "Picture", PictureOf(choice.picture)).Size(100).At(Anchor::kTop, {0, -6});
  AddHeading(face, "Name", choice.name, 21).At(Anchor::kBottom, {0, 15});

  const Node clock =
      AddImage(tile, "Cooldown", ButtonPlate(kSlate, Plate::kRound)).Size(38).At(Anchor::kTopRight, {6, 8});
  panel.txtColldowns[kind] = AddCaption(clock, "Seconds", "-", 20).Fill({2, 0, 2, 5});
  // `kind` is captured by value, since it is gone by the time of a click. The panel is captured by
  // reference and must outlive the tile, which it does as a component of the menu above it.
  WithKey(tile, choice.key).OnClick(panel, [&panel, kind] { panel.SelectBuild(kind); });
}

void AddCancelButton(FunctionPanelController& panel, Node parent, Vec2 anchor, Vec2 offset) {
  const Node cancel = AddRoundButton(parent, "CancelBuild", "close", kCoral, kTouchSize).CentredAt(anchor, offset);
  // Both cancel buttons, on the choices and beside the blueprint, share this key and this handler.
  // It floats because the card of choices lays out its children in a row.
  WithKey(cancel.Floating(), kCancelKey).ClickSound("ui_back").OnClick(panel, &FunctionPanelController::CancelBuild);
}

void AddChoices(FunctionPanelController& panel, Node menu) {
  // Four tiles of 124 and three gaps of 10 take up 526 of the card's 570, so a fifth tile would
  // not fit at this width.
  const Node card = AddCard(menu, "Choices").Size(570, 196).At(Anchor::kBottom, {0, 132}).Row(10).Blocking().Pop();
  panel.optionPanel = card;
  for (int kind = 0; kind < kBuildKindCount; ++kind) AddChoice(panel, card, kind);
  AddCancelButton(panel, card, Anchor::kTopRight, {14, 6});
}

// Beside the blueprint, and near the right thumb.
void AddPlacing(FunctionPanelController& panel, Node menu) {
  const Node placing = AddBox(menu, "Placing").Hidden();
  // The reference is to the whole box, not to the button alone, so showing it brings its cancel
  // button along.
  panel.buildButton = placing;
  const Node build = AddButton(placing, "Build", "Build", "wrench", kGreen, {190, 76});
  WithKey(build.CentredAt(Anchor::kRight, {-290, 24}), kBuildKey).OnClick(panel, &FunctionPanelController::Build);
  AddCancelButton(panel, placing, Anchor::kRight, {-148, 24});
}

void AddInformation(FunctionPanelController& panel, Node parent) {
  const Node card = AddImage(parent, "BuildingInfo").Size(290, 104).CentredAt(Anchor::kLeft, {230, 50}).Hidden().Pop();
  panel.BuldInfor = card;
  // One node serves twice, as the object to show or hide and as the image whose background changes
  // with the team. The backgrounds are in the order red, blue.
  panel.imgBuildInfor = card;
  panel.buildInforBGR = {ButtonPlate(ui::kRedTeam), ButtonPlate(ui::kBlueTeam)};

  const Node frame = AddImage(card, "Frame", kTile).Size(82).At(Anchor::kLeft, {9, 2});
  panel.buildeInforIcon = AddImage(frame, "Picture").Fill({3, 2, 3, 6});
  // Not indexed by build kind: the sentry takes a picture for each of its three levels, which puts
  // the dispenser at 5 here but at 3 in `kChoices`.
  panel.buildIcons = {PictureOf("sentry_1"),       PictureOf("sentry_2"),      PictureOf("sentry_3"),
                      PictureOf("teleport_enter"), PictureOf("teleport_exit"), PictureOf("dispenser_1")};
  panel.txtOwnerInfor = AddCaption(card, "Owner").Size(176, 30).At(Anchor::kTopRight, {-12, -12});
  const Node bar = AddProgressBar(card, "Health").Size(176, 34).At(Anchor::kBottomRight, {-12, 20});
  // The bar's parts are looked up by name, so these names must match those that `AddProgressBar`
  // gives them.
  panel.healthFill = bar["Fill"];
  panel.txtBuildInfor = bar["Caption"];
}

}  // namespace

FunctionPanelController& AddBuildPanel(Node parent) {
  const Node menu = AddBox(parent, "BuildMenu").Hidden();
  FunctionPanelController& panel = menu->Add<FunctionPanelController>();
  AddChoices(panel, menu);
  AddPlacing(panel, menu);
  AddInformation(panel, parent);
  return panel;
}

}  // namespace windup
