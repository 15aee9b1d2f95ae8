/*
 * A growing box that starts inverted, with its least corner above its greatest. The first point
 * added therefore sets both corners, and adding an empty box changes nothing. Size and centre mean
 * something only once it holds a point.
 */
#pragma once

#include <limits>

#include "platform/world/math.h"

namespace windup::bake {

// A box along the axes, empty until something is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  bool Empty() const { return min.x > max.x; }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) / 2.f; }
  // `index` is 0 to 7.
  Vec3 Corner(int index) const { return glm::mix(min, max, glm::bvec3(index & 1, index & 2, index & 4)); }
  // Zero for a point inside.
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
};

}  // namespace windup::bake
