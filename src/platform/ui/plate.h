#pragma once

#include "platform/world/math.h"

namespace windup {

// A rounded slab, drawn crisply at any size in one layer: shadow, rim, lip and face. Lengths are in canvas units.
struct Plate {
  static constexpr float kRound = 1000;  // a radius that makes a disc or a pill

  static constexpr Plate Flat(Color color, float radius) { return {.radius = radius, .top = color, .bottom = color}; }
  static constexpr Plate Ring(Color color, float radius, float width) {
    return {.radius = radius, .top = Color(0), .bottom = Color(0), .rim = color, .rimWidth = width};
  }

  float radius = 0;
  Color top = kWhite;  // the face shades from top to bottom
  Color bottom = kWhite;
  Color rim{0};
  float rimWidth = 0;
  Color lip{0};  // the slab's side, seen below the face; a negative height makes it a hollow, shaded at the top
  float lipHeight = 0;
  float shine = 0;  // 0 to 1: the light on the face's upper edge and half
  Color shadow{0};
  float shadowBlur = 0;
  float shadowDrop = 0;

  bool operator==(const Plate&) const = default;
};

}  // namespace windup
