/*
 * Carries out the chained settings by writing to components of the object; the handle itself never
 * changes, which is why the methods are const. A missing Rect or Layout is created on demand,
 * while a missing Text, Graphic or Control makes Get throw. Order counts in a chain: Between and
 * Size clear both fits, and Grow clears at least the one for width, so FitWidth and FitHeight
 * belong after them.
 */
#include "content/ui/node.h"

namespace windup::ui {

Rect& Node::OwnRect() const {
  Rect* rect = object->Get<Rect>();
  return rect ? *rect : object->Add<Rect>();
}

Layout& Node::OwnLayout(Layout::Kind kind) const {
  Layout* layout = object->Get<Layout>();
  if (!layout) return object->Add<Layout>(kind);
  // An existing layout only changes its kind here; its padding survives a second call of Row,
  // Column or Grid.
  layout->kind = kind;
  return *layout;
}

Node Node::At(Vec2 anchor, Vec2 offset) const {
  OwnRect().Place(anchor, offset, OwnRect().size);
  return *this;
}

Node Node::CentredAt(Vec2 anchor, Vec2 offset) const {
  // Has to follow At, so that the centre has the last word as pivot.
  At(anchor, offset).OwnRect().pivot = Anchor::kCentre;
  return *this;
}

Node Node::Between(Vec2 from, Vec2 to, Edges margin) const {
  Rect& rect = OwnRect().Stretch(margin, from, to);
  rect.fitWidth = rect.fitHeight = false;
  return *this;
}

Node Node::AlongTop(float height, Edges margin) const {
  // Both anchors lie on the parent's top side, so the lower edge is measured from there too, and a
  // negative margin puts it below. A height of 50 with a top margin of 4 gives -54: the strip runs
  // from 4 to 54 below the top.
  return Between(Anchor::kTopLeft, Anchor::kTopRight, {margin.left, margin.top, margin.right, -margin.top - height});
}

Node Node::AlongBottom(float height, Edges margin) const {
  return Between(Anchor::kBottomLeft, Anchor::kBottomRight,
                 {margin.left, -margin.bottom - height, margin.right, margin.bottom});
}

Node Node::Floating() const {
  OwnRect().floating = true;
  return *this;
}

Node Node::Size(float width, float height) const {
  Rect& rect = OwnRect();
  // Differing anchors mean that the rect stretches with its parent, so it is first gathered to the
  // centre, where a size of its own can hold. A rect already placed at one point stays there.
  if (rect.anchorMin != rect.anchorMax) At(Anchor::kCentre);
  rect.size = {width, height};
  rect.fitWidth = rect.fitHeight = false;
  return *this;
}

Node Node::Grow(float share) const {
  Rect& rect = OwnRect();
  // Needs a parent, and the parent's layout should already be set: without one, the width is
  // treated as the length to share.
  const Layout* line = object->Parent()->Get<Layout>();
  const bool inColumn = line && line->kind == Layout::Kind::Column;
  rect.grow = share;
  // Drops the object's own length, so that it comes from its share of the spare room alone.
  rect.size[inColumn ? 1 : 0] = 0;
  rect.fitWidth = false;
  if (inColumn) rect.fitHeight = false;
  return *this;
}

Node Node::FitWidth() const {
  OwnRect().fitWidth = true;
  return *this;
}

Node Node::FitHeight() const {
  OwnRect().fitHeight = true;
  return *this;
}

Node Node::Row(float spacing, Vec2 align) const {
  Layout& layout = OwnLayout(Layout::Kind::Row);
  layout.spacing = Vec2(spacing);
  layout.align = align;
  return *this;
}

Node Node::Column(float spacing, Vec2 align) const {
  // Row stores the spacing and alignment, then the kind is switched; Grid works the same way.
  Row(spacing, align).OwnLayout(Layout::Kind::Column);
  return *this;
}

Node Node::Grid(Vec2 cell, float spacing, int columns) const {
  Layout& layout = Row(spacing, Anchor::kTop).OwnLayout(Layout::Kind::Grid);
  layout.cellSize = cell;
  layout.columns = columns;
  return *this;
}

Node Node::Pad(Edges padding) const {
  // Get also searches below the object, so without a Row, Column or Grid call first this would pad
  // a child's layout, or throw if there is none.
  Get<Layout>().padding = padding;
  return *this;
}

Node Node::Align(Vec2 align) const {
  Get<Text>().align = align;
  return *this;
}

Node Node::Wrapped() const {
  Get<Text>().wraps = true;
  // Lines can only break at a set width. The fit in height is left alone, so a label still grows
  // by the line unless Size has fixed it.
  OwnRect().fitWidth = false;
  return *this;
}

Node Node::Tint(Color color) const {
  Get<Graphic>().color = color;
  return *this;
}

Node Node::Turn(float degrees) const {
  object->SetLocalRotation(AngleAxis(degrees, kForward));
  return *this;
}

Node Node::Play(Flourish::Kind kind, float delay) const {
  object->Add<Flourish>(kind, delay);
  return *this;
}

Node Node::Hidden() const {
  object->SetActive(false);
  return *this;
}

Node Node::Blocking() const {
  OwnRect().blocksPointers = true;
  return *this;
}

Node Node::Clipped() const {
  OwnRect().clipsChildren = true;
  return *this;
}

Node Node::Shortcut(Key key) const {
  Get<Control>().shortcut = key;
  return *this;
}

Node Node::ClickSound(std::string_view name) const {
  // "ui_click" becomes "sounds/ui_click"; an empty name takes the sound away.
  Get<Control>().clickSound = name.empty() ? Sound() : Sound(std::string("sounds/").append(name));
  return *this;
}

Node Node::Shows(Node other) const {
  // The other object is the owner of the connection, which is dropped with it, so the click cannot
  // reach an object that is gone.
  return OnClick(*other, [other] { other->SetActive(true); });
}

Node Node::Hides(Node other) const {
  return OnClick(*other, [other] { other->SetActive(false); });
}

}  // namespace windup::ui
