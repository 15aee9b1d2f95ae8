/*
 * Builds buttons in layers: a plate, the Button component on it, then the icon and caption as
 * children. Most of the inner measures are fractions of the button's size, so one function serves
 * several sizes. The Button has to be added before ClickSound or Shortcut is called, because both
 * look up a Control and throw if there is none.
 */
#include "content/ui/kit.h"

namespace windup::ui {
namespace {

// Taken from the teal plate but applied to buttons of any hue, so it relies on the lip being
// equally high in all of them.
constexpr float kLip = ButtonPlate(kTeal).lipHeight;

// Centred on the button's face, which sits above its lip.
Node AddFaceIcon(Node button, std::string_view icon, float size) {
  return AddIcon(button, "Icon", icon, size).At(Anchor::kCentre, {0, kLip * 0.35f});
}

}  // namespace

Node AsButton(Node node) {
  node->Add<Button>();
  return node.ClickSound("ui_click");
}

Node AddButton(Node parent, std::string name, std::string caption, std::string_view icon, const Hue& hue, Vec2 size) {
  const Node button = AsButton(AddImage(parent, std::move(name), ButtonPlate(hue, std::round(size.y * 0.28f))));
  // The bottom padding lifts the contents off the lip. At kMedium, 76 high, the spacing is 7.6,
  // the side paddings 15.2 and 16.72, the icon 47 and the caption 32.
  button.Size(size.x, size.y).Row(size.y * 0.1f).Pad({size.y * 0.2f, 0, size.y * 0.22f, kLip - 1});
  if (!icon.empty()) AddIcon(button, "Icon", icon, std::round(size.y * 0.62f));
  AddTitle(button, "Caption", std::move(caption), std::round(size.y * 0.42f), hue.rim);
  return button;
}

Node AddRoundButton(Node parent, std::string name, std::string_view icon, const Hue& hue, float size) {
  const Node button = AsButton(AddImage(parent, std::move(name), ButtonPlate(hue, Plate::kRound))).Size(size);
  AddFaceIcon(button, icon, std::round(size * 0.6f));
  return button;
}

Node AddMenuButton(Node parent, std::string name, std::string caption, std::string_view icon, const Hue& hue,
                   float size) {
  const Node button =
      AsButton(AddImage(parent, std::move(name), ButtonPlate(hue, std::round(size * 0.24f)))).Size(size);
  AddIcon(button, "Icon", icon, std::round(size * 0.7f)).At(Anchor::kTop, {0, -size * 0.06f});
  // At the default size of 104 this strip is 31.2 high and starts 4 above the foot. Its fixed size
  // replaces the fit to the words, so a long caption shrinks.
  AddTitle(button, "Caption", std::move(caption), std::round(size * 0.21f), hue.rim).AlongBottom(size * 0.3f, 4);
  return button;
}

Node AddHudButton(Node parent, std::string name, std::string_view icon, float size) {
  const Node button = AddImage(parent, std::move(name), WithRadius(kGlass, Plate::kRound)).Size(size);
  // Adding the Button directly, not through AsButton, leaves the click sound unset.
  button->Add<Button>().clicksOnPress = true;
  AddIcon(button, "Icon", icon, std::round(size * 0.66f));
  return button;
}

Node AddCloseButton(Node parent) {
  const Node button = AddRoundButton(parent, "Close", "close", kCoral, 68).Shortcut(Key::Escape).ClickSound("ui_back");
  // Replaces the 41 units that AddRoundButton works out for a button of 68.
  button["Icon"].Size(36);
  return button;
}

Node AddBackButton(Node parent) {
  return AddRoundButton(parent, "Back", "back", kOrange, 76)
      .At(Anchor::kTopLeft, {kMargin, -kMargin})
      .Shortcut(Key::Escape)
      .ClickSound("ui_back");
}

}  // namespace windup::ui
