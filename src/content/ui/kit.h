#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/ui/node.h"
#include "content/ui/theme.h"

// The pieces from which every screen is laid out. Each takes its parent and the name of its object, by which tests find
// it, and comes with a sensible size, centred in the parent; `Node` places it.
//
//   const Node screen = NewCanvas("Home");
//   AddButton(screen, "Play", "Play", "play", kYellow, kLarge).At(Anchor::kBottomRight, {-24, 24})
//       .OnClick(home, &HomeManager::Play);
//   const Dialog settings = AddDialog(screen, "Settings", "Settings", {620, 420});
//   home.settingSlider = AddSlider(settings.body, "Quality", 0, 2, true);
//
// An icon is named by its file in assets/ui/icons; an empty name is none.
namespace windup::ui {

// Surfaces. Unless they are given a size, they fill their parent.

Node NewCanvas(std::string name, int order = 0);
// Shows nothing: a group, or room in a layout.
Node AddBox(Node parent, std::string name);
// Boxes with that layout. In a column they take its width and are as high as their children.
Node AddRow(Node parent, std::string name, float spacing = kGap, Vec2 align = Anchor::kCentre);
Node AddColumn(Node parent, std::string name, float spacing = kGap, Vec2 align = Anchor::kCentre);
// Takes up the spare length of a row or column.
Node AddSpacer(Node parent);
// Any picture or plate: `kWell`, `kTile`, `kGlass`, `kTintable`, `ButtonPlate(hue)`, `Plate::Flat(color, radius)`.
Node AddImage(Node parent, std::string name, Sprite sprite = {});
Node AddCard(Node parent, std::string name);
// The teal sunburst behind a whole screen.
Node AddBackdrop(Node parent);
// Dims what lies below, and keeps pointers from it.
Node AddShade(Node parent, std::string name);
// Light that turns behind a prize.
Node AddRays(Node parent, float size, Color color = kGoldInk);
Node AddLogo(Node parent, float width);
Node AddIcon(Node parent, std::string name, std::string_view icon, float size = 56);

// Texts. They are as large as their words; given a size, they shrink to fit it.

// On cream.
Node AddLabel(Node parent, std::string name, std::string text = "", float size = 24);
Node AddHeading(Node parent, std::string name, std::string text = "", float size = 32);
// White with an outline, for any other ground.
Node AddCaption(Node parent, std::string name, std::string text = "", float size = 22);
Node AddTitle(Node parent, std::string name, std::string text = "", float size = 44, Color outline = kNight);

// Buttons. Their children are "Icon" and "Caption".

inline constexpr Vec2 kSmall{170, 64}, kMedium{250, 76}, kLarge{330, 104};

Node AddButton(Node parent, std::string name, std::string caption, std::string_view icon, const Hue& hue = kTeal,
               Vec2 size = kMedium);
Node AddRoundButton(Node parent, std::string name, std::string_view icon, const Hue& hue = kTeal, float size = 72);
// A square with a large icon, and its caption across the foot.
Node AddMenuButton(Node parent, std::string name, std::string caption, std::string_view icon, const Hue& hue = kTeal,
                   float size = 104);
// A glass disc for the match. It clicks, silently, as the finger goes down.
Node AddHudButton(Node parent, std::string name, std::string_view icon, float size = 84);
// Makes a button of anything, such as a tile with children of your own.
Node AsButton(Node node);
// Round buttons that Escape presses too.
Node AddCloseButton(Node parent);
Node AddBackButton(Node parent);

// Other controls. Their width is 0, which is that of the column they stand in; elsewhere give them a size.

Node AddField(Node parent, std::string name, std::string placeholder, std::string_view icon = "");
Node AddSlider(Node parent, std::string name, float min, float max, bool wholeNumbers = false);
// A `Toggle` with its label on the left.
Node AddSwitch(Node parent, std::string name, std::string label, bool on = false);
// Its arrow is the child "Arrow".
Node AddDropdown(Node parent, std::string name, std::vector<std::string> options = {});
// A row of `Toggle`s of which one is on; make it a column or a grid if you like. The first tab starts on.
Node AddTabs(Node parent, std::string name);
Node AddTab(Node tabs, std::string name, std::string caption, std::string_view icon = "");

// Composites

struct List {
  Node frame;    // place this
  Node view;     // has the `ScrollList`
  Node content;  // a column, or a row in a horizontal list; make it a grid if you like
};
List AddList(Node parent, std::string name, Sprite ground = kWell);
List AddHorizontalList(Node parent, std::string name, Sprite ground = kWell);

// Set the value of its `Slider`, or the `fillAmount` of its image "Fill". The text "Caption" lies over it.
Node AddProgressBar(Node parent, std::string name, const Hue& hue = kGreen);
// An amount with its icon, as for a currency: the text "Amount" and the image "Icon".
Node AddChip(Node parent, std::string name, std::string_view icon, float width = 170);
// A small pill with a word or a number, as wide as that needs.
Node AddBadge(Node parent, std::string name, std::string text, const Hue& hue = kCoral);
// A title on a slab, as wide as its words.
Node AddRibbon(Node parent, std::string name, std::string title, const Hue& hue = kTeal);

struct Dialog {
  Node root;  // show or hide this; it starts hidden
  Node card;
  Node title;
  Node body;   // a column inside the card
  Node close;  // does nothing until you wire it, as with `Hides(root)`; hide it where there is no way out
};
// A modal card that pops in. Its ribbon and close button reach 36 units above the card.
Dialog AddDialog(Node parent, std::string name, std::string title, Vec2 size, const Hue& hue = kTeal);

}  // namespace windup::ui
