/*
 * Computes where objects lie, afresh at each question. `PlacementOf` climbs to the nearest canvas,
 * or to a root that takes the screen's size, and places each object on the way back down: by its
 * parent's layout if there is one, else by anchors. `PlaceChildren` does this for all active
 * children at once, so a walk down a tree need not climb again for each object.
 */
#include "platform/ui/rect.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/screen.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

// In a parent 800 wide, anchors 0 and 1, a size of -20 and a pivot of 0.5 give a width of 780 and
// a left edge at 400 - 390 = 10.
Area AnchoredArea(const Rect& rect, Vec2 parentSize) {
  const Area anchors{rect.anchorMin * parentSize, rect.anchorMax * parentSize};
  const Vec2 size = rect.Fit(anchors.Size() + rect.size);
  const Vec2 corner = anchors.At(rect.pivot) + rect.position - size * rect.pivot;
  return {corner, corner + size};
}

Placement PlaceChild(const Object& child, const Rect* rect, const Area& area, const Placement& parent) {
  Placement placement{area.Size(), parent.ToScreen(area.min + Vec2(child.LocalPosition())), parent.axes};
  if (child.LocalScale() != kOne || child.LocalRotation() != kNoRotation) {
    const Quat turn = child.LocalRotation();
    const glm::mat2 change(Vec2(turn * kRight) * child.LocalScale().x, Vec2(turn * kUp) * child.LocalScale().y);
    placement.Transform(change, area.Size() * (rect ? rect->pivot : Anchor::kCentre));
  }
  return placement;
}

Placement PlaceByAnchors(const Object& child, const Placement& parent) {
  const Rect* rect = child.Get<Rect>();
  return PlaceChild(child, rect, rect ? AnchoredArea(*rect, parent.size) : Area{Vec2(0), parent.size}, parent);
}

}  // namespace

Rect& Rect::Place(Vec2 anchor, Vec2 offset, Vec2 newSize) {
  anchorMin = anchorMax = pivot = anchor;
  position = offset;
  size = newSize;
  return *this;
}

// Margins of 10 left and 30 right with a pivot of 0.5 give a size of -40 and a position of 10 - 20
// = -10. The position depends on the pivot at the time of the call, so set the pivot first.
Rect& Rect::Stretch(Edges margin, Vec2 from, Vec2 to) {
  anchorMin = from;
  anchorMax = to;
  size = -margin.Total();
  position = margin.BottomLeft() + size * pivot;
  return *this;
}

void Rect::MovePivot(Vec2 newPivot) {
  position += (newPivot - pivot) * size;
  pivot = newPivot;
}

Placement Rect::Placed() const { return PlacementOf(*object); }

Vec2 Rect::ScreenPosition() const {
  const Placement placement = Placed();
  return placement.ToScreen(placement.size * pivot);
}

void Rect::SetScreenPosition(Vec2 point) {
  if (!object->Parent()) return;
  const Placement parent = PlacementOf(*object->Parent());
  // Both points go into the parent's units, in which `position` counts; a parent scaled to nothing
  // has no inverse, so the rectangle stays put.
  if (glm::determinant(parent.axes) != 0) position += parent.ToOwn(point) - parent.ToOwn(ScreenPosition());
}

Vec2 Rect::Fit(Vec2 offered) const {
  if (square) return Vec2(offered.y);
  if (!fitWidth && !fitHeight) return offered;
  // A fitted side is measured with unbounded room, and the largest widget on the object decides.
  const Vec2 room{fitWidth ? kUnbounded : offered.x, fitHeight ? kUnbounded : offered.y};
  Vec2 content{0};
  object->ForEachComponent([&](Component& component) {
    auto* widget = dynamic_cast<Widget*>(&component);
    if (widget) content = glm::max(content, widget->Measure(room));
  });
  return {fitWidth ? content.x : offered.x, fitHeight ? content.y : offered.y};
}

Placement PlacementOf(const Object& object) {
  if (const Canvas* canvas = object.Get<Canvas>()) return {canvas->Size()};
  if (!object.Parent()) return {Current<Screen>().Size()};

  const Placement parent = PlacementOf(*object.Parent());
  if (object.Parent()->Get<Layout>()) {
    // A cell depends on the siblings, so all are placed to find one. An inactive or doomed object
    // is not among them and falls back to its anchors.
    for (const PlacedChild& child : PlaceChildren(*object.Parent(), parent)) {
      if (child.object == &object) return child.placement;
    }
  }
  return PlaceByAnchors(object, parent);
}

std::vector<PlacedChild> PlaceChildren(const Object& parent, const Placement& placement) {
  std::vector<PlacedChild> placed;
  if (parent.Children().empty()) return placed;

  const Layout* layout = parent.Get<Layout>();
  const std::vector<Layout::Cell> cells = layout ? layout->Arrange(placement.size) : std::vector<Layout::Cell>();
  auto cell = cells.begin();
  for (Object* child : parent.Children()) {
    if (!child->IsActive() || child->IsDoomed()) continue;
    // Cells must follow the order of the children: a cell waits until its object comes up, and
    // children passed on the way go by their anchors.
    if (cell != cells.end() && cell->rect->object == child) {
      placed.push_back({child, PlaceChild(*child, cell->rect, cell->area, placement)});
      ++cell;
    } else {
      placed.push_back({child, PlaceByAnchors(*child, placement)});
    }
  }
  return placed;
}

}  // namespace windup
