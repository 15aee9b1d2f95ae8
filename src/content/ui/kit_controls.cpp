/*
 * Builds controls that hold a value or a text. Each is a component on the node, with child images
 * and labels that are handed to it through its fields, such as the marks a Toggle has for on and
 * off. AddControl gives most of them a common height, a sound and a steady size under the finger;
 * tabs are set up separately, as they share the width of their row. Starting values are set last,
 * once the component has its parts.
 */
#include "content/ui/kit.h"

namespace windup::ui {
namespace {

constexpr float kTextSize = 26;
constexpr float kTextInset = 20;
constexpr float kKnobSize = 48;
constexpr float kTrackHeight = 22;
constexpr Vec2 kSwitchSize{96, 48};
constexpr float kOptionHeight = 64;

constexpr Plate kFieldPlate{.radius = 18, .rim = Rgb(0xb8935f), .rimWidth = 3, .lip = Rgb(0xefe3cb), .lipHeight = -4};

constexpr Plate TrackPlate(Color face, Color shade) {
  return {.radius = Plate::kRound,
          .top = face,
          .bottom = face,
          .rim = kCream.rim,
          .rimWidth = 3,
          .lip = shade,
          .lipHeight = -4};
}
constexpr Plate kEmptyTrack = TrackPlate(Rgb(0xdcc294), Rgb(0xc2a36f));

constexpr Plate KnobPlate(const Hue& hue) {
  Plate plate = ButtonPlate(hue, Plate::kRound);
  plate.lipHeight = 5;
  return plate;
}

template <class T>
T& AddControl(Node node, std::string_view sound) {
  // The sound can only be set once the control exists, as ClickSound looks it up. A pressedScale
  // of 1 keeps a wide control from changing size while it is held.
  T& control = node.Size(0, kTouchSize)->Add<T>();
  control.pressedScale = 1;
  node.ClickSound(sound);
  return control;
}

Node AddLineOfText(Node parent, std::string name, std::string text, float left, float right) {
  // Fill ends the label's fit to its words, so a text too long for the space between the insets
  // shrinks instead of running out of it.
  return AddLabel(parent, std::move(name), std::move(text), kTextSize).Fill({left, 0, right, 0}).Align(Anchor::kLeft);
}

// Both sides of a switch lie in the same place, each with a knob of its own at its end, so the
// knob seems to move when one side gives way to the other. The knob is 52 across on a track 48
// high and stands out slightly.
Node AddSwitchSide(Node parent, std::string name, const Plate& track, Vec2 knobSide) {
  const Node side = AddImage(parent, std::move(name), track).Size(kSwitchSize.x, kSwitchSize.y).At(Anchor::kRight);
  AddImage(side, "Knob", KnobPlate(kCream)).Size(kSwitchSize.y + 4).At(knobSide, {0, 1});
  return side;
}

void BuildOptionList(Object& root) {
  const Node card = Node(root).Blocking().Play(Flourish::Kind::FadeIn);
  root.Add<Image>(WithRadius(kCard, 20));
  // The empty sprite leaves the list without a ground, so the card shows through. Calling Column
  // again changes the spacing to 0 but keeps the padding from AddList.
  AddList(card, "List", {}).frame.Fill({2, 4, 2, 12})["Content"].Column(0, Anchor::kTop);
}

void BuildOption(Object& root) {
  Toggle& toggle = AddControl<Toggle>(root, "ui_click");
  // Overrides the height that AddControl has just set.
  Node(root).Size(0, kOptionHeight);
  toggle.whenOn = AddImage(root, "Chosen", Plate::Flat(kYellow.light, 14)).Fill({0, 3});
  AddLineOfText(root, "Label", "", 12, 8);
}

}  // namespace

Node AddField(Node parent, std::string name, std::string placeholder, std::string_view icon) {
  const Node node = AddImage(parent, std::move(name), kFieldPlate);
  InputField& field = AddControl<InputField>(node, "ui_click");
  const float left = icon.empty() ? kTextInset : kTouchSize;
  // The ring reaches 1 unit beyond the plate, so its radius is 1 larger too, 19 against 18, and
  // the corners stay parallel.
  field.focusMark = AddImage(node, "Focus", Plate::Ring(kTeal.face, kFieldPlate.radius + 1, 5)).Fill(-1).Hidden();
  if (!icon.empty()) AddIcon(node, "Icon", icon, 40).At(Anchor::kLeft, {14, 0});
  field.label = AddLineOfText(node, "Value", "", left, kTextInset);
  field.label->scrolls = true;
  // Has the same insets as the value, so typed text begins where the placeholder did.
  field.placeholder = AddLineOfText(node, "Placeholder", std::move(placeholder), left, kTextInset).Tint(Rgb(0xb39c80));
  return node;
}

Node AddSlider(Node parent, std::string name, float min, float max, bool wholeNumbers) {
  const Node node = AddBox(parent, std::move(name));
  Slider& slider = AddControl<Slider>(node, "ui_toggle");
  slider.minValue = min;
  slider.maxValue = max;
  slider.wholeNumbers = wholeNumbers;

  const Node track = AddImage(node, "Track", kEmptyTrack);
  // Insets the track by half a knob, 24, at either end, so the knob stays inside the node at both
  // extremes. The vertical margin of -11 on each side of the middle line makes the track 22 high.
  track.Between(Anchor::kLeft, Anchor::kRight, {kKnobSize / 2, -kTrackHeight / 2});
  // Draws the track 11 units longer at each end than the stretch the knob travels. In a node 300
  // wide the knob travels 252 and the picture is 274 long.
  track.Get<Image>().margin = {-kTrackHeight / 2, 0};
  // The left margin is 3 - 11 = -8, which starts the fill 3 units inside the drawn end of the
  // track, clear of its rim.
  slider.fill = AddImage(track, "Fill", BarPlate(kTeal)).Fill({3 - kTrackHeight / 2, 3, 0, 3});
  slider.knob = AddImage(track, "Knob", KnobPlate(kYellow)).Size(kKnobSize);
  slider.SetValue(min);
  return node;
}

Node AddSwitch(Node parent, std::string name, std::string label, bool on) {
  const Node node = AddBox(parent, std::move(name));
  Toggle& toggle = AddControl<Toggle>(node, "ui_toggle");
  AddLineOfText(node, "Label", std::move(label), 0, kSwitchSize.x + kGap);
  toggle.whenOff = AddSwitchSide(node, "Off", kEmptyTrack, Anchor::kLeft);
  toggle.whenOn = AddSwitchSide(node, "On", TrackPlate(kGreen.face, kGreen.lip), Anchor::kRight);
  toggle.SetOn(on);
  return node;
}

Node AddDropdown(Node parent, std::string name, std::vector<std::string> options) {
  const Node node = AddImage(parent, std::move(name), ButtonPlate(kCream, 18));
  Dropdown& dropdown = AddControl<Dropdown>(node, "ui_click");
  // The second Fill replaces the one from AddLineOfText. The arrow covers the span from 16 to 48
  // units from the right edge, so 54 keeps the words off it.
  dropdown.caption = AddLineOfText(node, "Caption", "", 0, 0).Fill({kTextInset, 0, 54, 6});
  AddIcon(node, "Arrow", "down", 32).At(Anchor::kRight, {-16, 2});
  dropdown.listTemplate = {"Options", BuildOptionList};
  dropdown.optionTemplate = {"Option", BuildOption};
  dropdown.SetOptions(std::move(options));
  return node;
}

Node AddTabs(Node parent, std::string name) {
  const Node tabs = AddBox(parent, std::move(name)).Size(0, kTouchSize).Row(8);
  tabs->Add<ToggleGroup>();
  return tabs;
}

Node AddTab(Node tabs, std::string name, std::string caption, std::string_view icon) {
  const Node tab = AddBox(tabs, std::move(name)).Row(6).Pad({12, 0, 12, 6}).Grow();
  Toggle& toggle = tab->Add<Toggle>();
  // Converts the node to its ToggleGroup and throws if there is none, so `tabs` has to come from
  // AddTabs or have a group added first.
  toggle.group = tabs;
  // Floating keeps the two plates out of the tab's row, where they would take up room beside the
  // icon and caption.
  toggle.whenOff = AddImage(tab, "Off", ButtonPlate(kCream, 18)).Floating();
  toggle.whenOn = AddImage(tab, "On", ButtonPlate(kYellow, 18)).Floating();
  if (!icon.empty()) AddIcon(tab, "Icon", icon, 42);
  if (!caption.empty()) AddHeading(tab, "Caption", std::move(caption), 24);
  // This tab is already a child here, so the count is 1 for the first tab and at least 2 for later
  // ones. Any other child added to the row earlier would leave the first tab off.
  toggle.SetOn(tabs->ChildCount() == 1);
  return tab.ClickSound("ui_toggle");
}

}  // namespace windup::ui
