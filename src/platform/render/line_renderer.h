#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/materials.h"

namespace windup {

// A band through points of the world, in the colour of its first material.
class LineRenderer : public Drawable {
 public:
  void Submit(RenderQueue& queue) override;

  std::vector<Vec3> points;
  float width = 0.15f;
  Materials materials;

 protected:
  Color LineColor() const { return materials.empty() ? kWhite : materials.front().color; }
};

}  // namespace windup
