#pragma once

#include <vector>

#include "platform/ui/area.h"
#include "platform/world/object.h"

namespace windup {

// An object's rectangle on a canvas, in canvas units with y up. By default it fills its parent, as does an object
// without one. The object's local scale and its turn about z apply round the pivot, and its local position shifts it.
// Nothing is laid out until somebody asks, so the fields may be changed freely.
class Rect : public Component {
 public:
  Vec2 anchorMin{0};  // fractions of the parent
  Vec2 anchorMax{1};
  Vec2 pivot{0.5f};  // a fraction of this rectangle
  Vec2 position{0};  // the anchored position: from the anchors to the pivot
  Vec2 size{0};      // added to the distance between the anchors

  // Takes that measure from the object's text or layout.
  bool fitWidth = false;
  bool fitHeight = false;
  bool square = false;  // takes its width from its height
  // Its share of the spare length in a row or column.
  float grow = 0;
  // Keeps to its anchors although its parent has a layout.
  bool floating = false;

  bool blocksPointers = false;  // hides what lies below it from pointers; a control always does
  bool clipsChildren = false;

  // Puts its own `anchor` point at an offset from the same point of the parent.
  Rect& Place(Vec2 anchor, Vec2 offset, Vec2 newSize);
  // Stretches it between two points of the parent, less a margin.
  Rect& Stretch(Edges margin = {}, Vec2 from = Anchor::kBottomLeft, Vec2 to = Anchor::kTopRight);
  // Changes the pivot and stays where it is.
  void MovePivot(Vec2 newPivot);

  // The pivot's place in the canvas's units from its bottom left corner, as pointers have it.
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 point);
  Placement Placed() const;

  // Its size where it is offered the given one.
  Vec2 Fit(Vec2 offered) const;
};

struct PlacedChild {
  Object* object;
  Placement placement;
};

Placement PlacementOf(const Object& object);
// The active children of an object that has the given placement.
std::vector<PlacedChild> PlaceChildren(const Object& parent, const Placement& placement);

}  // namespace windup
