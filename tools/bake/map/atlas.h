#pragma once

#include <span>
#include <vector>

#include "bake/map/bounds.h"
#include "bake/map/face.h"

namespace windup::bake {

// Joined faces that look roughly one way and share a rectangle of the lightmap. The centres of the outermost texels
// lie on the chart's outline, so filtering never reaches into a neighbour.
struct Chart {
  std::vector<const Face*> faces;
  std::vector<const Face*> paint;  // lies on those faces, and shows their light
  Vec3 across{0}, down{0};         // its axes in the world
  Vec2 start{0}, extent{0};        // along those axes, in units
  glm::ivec2 corner{0}, size{0};   // in the lightmap, in texels

  // From (0, 0) to size - 1.
  Vec2 TexelOf(Vec3 point) const;
};

struct Atlas {
  glm::ivec2 size{0};
  std::vector<Chart> charts;
};

// Shares out a fixed number of texels: most to the faces within `arena`, fewer with the distance from it.
Atlas LayOutAtlas(std::span<const Face> faces, const Bounds& arena);

}  // namespace windup::bake
