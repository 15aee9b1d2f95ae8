/*
 * Combines the simpler pieces into lists, bars, pills and dialogs, and returns handles to the
 * parts that a screen goes on to fill or wire. Both kinds of list share one nest of frame, clipped
 * view and content, and differ in the axis along which the content grows. Where a piece fits its
 * width to its words, that fit is set after Size, which would clear it.
 */
#include "content/ui/kit.h"

namespace windup::ui {
namespace {

constexpr float kListPadding = 12;
constexpr float kRibbonHeight = 72;

constexpr Plate kDarkTrack{.radius = Plate::kRound,
                           .top = Rgb(0x4b3d55),
                           .bottom = Rgb(0x4b3d55),
                           .rim = kNight,
                           .rimWidth = 3,
                           .lip = Rgb(0x382d41),
                           .lipHeight = -4};

List AddScrolling(Node parent, std::string name, Sprite ground, bool horizontal) {
  const Node frame = AddImage(parent, std::move(name), std::move(ground));
  const Node view = AddBox(frame, "View").Fill({3, 5, 3, 3}).Clipped();
  const Node content = AddBox(view, "Content");
  // With the pivot in this corner, content that changes its length grows down or to the right, and
  // its start stays put.
  content.Get<Rect>().pivot = Anchor::kTopLeft;

  ScrollList& list = view->Add<ScrollList>();
  list.content = content;
  list.horizontal = horizontal;
  list.barColor = {Vec3(kSoftInk), 0.55f};
  return {frame, view, content};
}

}  // namespace

List AddList(Node parent, std::string name, Sprite ground) {
  const List list = AddScrolling(parent, std::move(name), std::move(ground), false);
  // Between ties the width to the view and clears both fits, so FitHeight has to follow it. Pad
  // comes after Column, which creates the layout that it changes.
  list.content.Between(Anchor::kTopLeft, Anchor::kTopRight).FitHeight().Column(8, Anchor::kTop).Pad({kListPadding, 8});
  return list;
}

List AddHorizontalList(Node parent, std::string name, Sprite ground) {
  const List list = AddScrolling(parent, std::move(name), std::move(ground), true);
  // The same with the axes exchanged: the height comes from the view, the width from the children.
  list.content.Between(Anchor::kBottomLeft, Anchor::kTopLeft).FitWidth().Row(8, Anchor::kLeft).Pad(kListPadding);
  return list;
}

Node AddProgressBar(Node parent, std::string name, const Hue& hue) {
  const Node bar = AddImage(parent, std::move(name), kDarkTrack).Size(0, 40);
  Image& fill = AddImage(bar, "Fill", BarPlate(hue)).Fill(5).Get<Image>();
  fill.fillAmount = 0;
  Slider& slider = bar->Add<Slider>();
  slider.SetEnabled(false);
  // The new value itself is ignored: Fraction already allows for the slider's range, so a caller
  // may set any minimum and maximum. The fill image owns the connection, which is dropped with it.
  slider.onChanged.Connect(&fill, [&fill, &slider](float) { fill.fillAmount = slider.Fraction(); });
  AddTitle(bar, "Caption", "", 22).Fill({kGap, 0});
  return bar;
}

Node AddChip(Node parent, std::string name, std::string_view icon, float width) {
  const Node chip = AddImage(parent, std::move(name), kDarkTrack).Size(width, 48);
  // Insets the drawn track by 16 on the left, so that the icon overhangs it. The icon, 62 wide and
  // placed at -2, ends at 60, just where the amount's text begins.
  chip.Get<Image>().margin = {16, 0, 0, 0};
  AddTitle(chip, "Amount", "0", 27).Fill({60, 0, 16, 0});
  AddIcon(chip, "Icon", icon, 62).At(Anchor::kLeft, {-2, 0});
  return chip;
}

Node AddBadge(Node parent, std::string name, std::string text, const Hue& hue) {
  Plate plate = BarPlate(hue);
  plate.rim = hue.rim;
  plate.rimWidth = 2;
  const Node badge = AddImage(parent, std::move(name), plate).Size(0, 34).FitWidth().Row().Pad({10, 0, 10, 2});
  AddTitle(badge, "Caption", std::move(text), 19, hue.rim);
  return badge;
}

Node AddRibbon(Node parent, std::string name, std::string title, const Hue& hue) {
  const Node ribbon = AddImage(parent, std::move(name), ButtonPlate(hue, 24)).Size(0, kRibbonHeight).FitWidth();
  ribbon.Row(20).Pad({18, 0, 18, 6});
  // Called before and after the caption, since the row places its children in the order in which
  // they are added.
  const auto addStud = [&] { AddImage(ribbon, "Stud", Plate::Flat({Vec3(hue.rim), 0.45f}, Plate::kRound)).Size(11); };
  addStud();
  AddTitle(ribbon, "Caption", std::move(title), 38, hue.rim);
  addStud();
  return ribbon;
}

Dialog AddDialog(Node parent, std::string name, std::string title, Vec2 size, const Hue& hue) {
  const Node root = AddShade(parent, std::move(name)).Hidden().Play(Flourish::Kind::FadeIn);
  const Node card = AddCard(root, "Card").Size(size.x, size.y).At(Anchor::kCentre, {0, -12}).Pop();
  // The ribbon is centred on the card's top edge, so 36 of its 72 units hang into the card; the
  // top margin of 36 + 20 clears them. A card of 600 by 430 leaves a body of 536 by 340.
  const Node body = AddColumn(card, "Body").Fill({32, kRibbonHeight / 2 + 20, 32, 34});
  const Node ribbon = AddRibbon(card, "Title", std::move(title), hue).CentredAt(Anchor::kTop);
  // Half of its 68 units is 34, so it juts out 18 to the right of the card and 20 above it.
  const Node close = AddCloseButton(card).CentredAt(Anchor::kTopRight, {-16, -14});
  return {root, card, ribbon, body, close};
}

}  // namespace windup::ui
