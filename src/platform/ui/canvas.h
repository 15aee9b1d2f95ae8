#pragma once

#include "platform/ui/rect.h"

namespace windup {

// The root of a tree of rectangles. It covers the screen, unless it is given a `worldSize`.
class Canvas : public Component {
 public:
  explicit Canvas(int order = 0) : order(order) {}

  int order;  // a higher one is drawn over a lower one; among equals, the one shown last

  // A canvas of this many canvas units stands in the world, centred on its object and read looking along the object's
  // forward direction. It takes no pointers.
  Vec2 worldSize{0};
  float worldScale = 0.01f;  // world units per canvas unit
  bool facesCamera = true;

  bool IsInWorld() const { return worldSize.x > 0; }
  Vec2 Size() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace windup
