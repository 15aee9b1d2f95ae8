#pragma once

#include "platform/ui/area.h"
#include "platform/world/object.h"

namespace windup {

class Painter;

inline constexpr float kUnbounded = 1e6f;  // canvas units

// A passing change to how an object and its children are drawn. Pointers know nothing of it.
struct Look {
  Color tint = kWhite;
  float scale = 1;
  float turn = 0;  // degrees, anticlockwise
  Vec2 offset{0};
};

// A component that takes part in a canvas. An object's widgets are drawn in the order in which they were added, and
// then its children.
class Widget : public Component {
 public:
  virtual void Restyle(Look& /*look*/) const {}
  virtual void Paint(Painter& /*painter*/) {}
  // The size that its content needs; what is offered may be `kUnbounded` either way.
  virtual Vec2 Measure(Vec2 /*offered*/) { return Vec2(0); }
};

// A widget with a colour.
class Graphic : public Widget {
 public:
  Color color = kWhite;
  Edges margin;  // from the sides of its object's rectangle
};

}  // namespace windup
