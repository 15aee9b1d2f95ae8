/*
 * Makes the basic objects that the rest of the kit is built from. Apart from the canvas, each
 * piece starts as an AddBox child with a Rect, and gets its picture, text or layout as a further
 * component. Texts all pass through AddText, and those for coloured grounds then through Outlined.
 */
#include "content/ui/kit.h"
#include "platform/ui/occluder.h"

namespace windup::ui {
namespace {

constexpr float kLogoAspect = 660.f / 250;

Node AddLine(Node parent, std::string name) {
  const Node line = AddBox(parent, std::move(name));
  // A row or column nested in another fits its children along the outer one's direction, so it
  // takes only the length it needs. Under a grid, or a parent without a layout, neither fit is set
  // and the box keeps filling its parent.
  const Layout* around = parent->Get<Layout>();
  if (around && around->kind == Layout::Kind::Column) line.FitHeight();
  if (around && around->kind == Layout::Kind::Row) line.FitWidth();
  return line;
}

Node AddText(Node parent, std::string name, std::string words, Typeface typeface, float size, Color color) {
  // Size moves the box from filling its parent to a point at the centre, and clears both fits;
  // they have to be switched on after it.
  const Node node = AddBox(parent, std::move(name)).Size(0, 0).FitWidth().FitHeight();
  Text& text = node->Add<Text>(std::move(words));
  text.typeface = typeface;
  text.size = size;
  text.color = color;
  return node;
}

Node Outlined(Node node, Color color, float width, float drop) {
  Text& text = node.Get<Text>();
  text.outlineColor = color;
  text.outline = width;
  text.shadowDrop = drop;
  return node;
}

}  // namespace

Node NewCanvas(std::string name, int order) {
  Object& root = NewObject(std::move(name));
  root.Add<Canvas>(order);
  return root;
}

Node AddBox(Node parent, std::string name) {
  Object& box = parent->AddChild(std::move(name));
  box.Add<Rect>();
  return box;
}

Node AddRow(Node parent, std::string name, float spacing, Vec2 align) {
  return AddLine(parent, std::move(name)).Row(spacing, align);
}

Node AddColumn(Node parent, std::string name, float spacing, Vec2 align) {
  return AddLine(parent, std::move(name)).Column(spacing, align);
}

Node AddSpacer(Node parent) { return AddBox(parent, "Spacer").Grow(); }

Node AddImage(Node parent, std::string name, Sprite sprite) {
  const Node node = AddBox(parent, std::move(name));
  node->Add<Image>(std::move(sprite));
  return node;
}

Node AddCard(Node parent, std::string name) { return AddImage(parent, std::move(name), kCard).Blocking(); }

Node AddBackdrop(Node parent) {
  const Node backdrop = AddBox(parent, "Backdrop").Floating().Blocking();
  backdrop->Add<Occluder>();
  // Cover scaling fills the whole screen whatever its proportions, at the price of cropping the
  // picture.
  backdrop->Add<Image>(Sprite("ui/backdrop")).scaling = Image::Scaling::Cover;
  return backdrop;
}

Node AddShade(Node parent, std::string name) {
  // Floating lets the shade cover its parent even if that has a layout, which would otherwise line
  // it up with the other children.
  return AddImage(parent, std::move(name), Plate::Flat({Vec3(kNight), 0.62f}, 0)).Floating().Blocking();
}

Node AddRays(Node parent, float size, Color color) {
  return AddImage(parent, "Rays", Sprite("ui/rays")).Size(size).Tint(color).Floating().Play(Flourish::Kind::SlowSpin);
}

Node AddLogo(Node parent, float width) {
  // The height follows from the picture's proportions: 660 / 250 is 2.64, so a width of 330 gives
  // a height of 125.
  return AddImage(parent, "Logo", Sprite("ui/logo")).Size(width, width / kLogoAspect);
}

Node AddIcon(Node parent, std::string name, std::string_view icon, float size) {
  // With an empty name the object is still made at its full size, only without a picture, so it
  // keeps its room in a layout and can be found by name.
  return AddImage(parent, std::move(name), icon.empty() ? Sprite() : Icon(icon)).Size(size);
}

Node AddLabel(Node parent, std::string name, std::string text, float size) {
  return AddText(parent, std::move(name), std::move(text), Typeface::Body, size, kInk);
}

Node AddHeading(Node parent, std::string name, std::string text, float size) {
  return AddText(parent, std::move(name), std::move(text), Typeface::Display, size, kInk);
}

Node AddCaption(Node parent, std::string name, std::string text, float size) {
  const Node caption = AddText(parent, std::move(name), std::move(text), Typeface::Body, size, kWhite);
  // The outline grows with the letters: 2.1 at the default size of 22. The last argument, 0, means
  // no shadow.
  return Outlined(caption, kNight, 1 + size * 0.05f, 0);
}

Node AddTitle(Node parent, std::string name, std::string text, float size, Color outline) {
  const Node title = AddText(parent, std::move(name), std::move(text), Typeface::Display, size, kWhite);
  // At the default size of 44 the outline is 3.42 wide and the shadow drops by 2.64.
  return Outlined(title, outline, 1 + size * 0.055f, size * 0.06f);
}

}  // namespace windup::ui
