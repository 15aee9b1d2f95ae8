#pragma once

#include <array>
#include <cstdint>

#include "platform/world/math.h"

namespace windup::bake {

// How a face takes part in the lighting.
struct Surface {
  bool seen = true;      // false: it only throws its shadow
  bool shades = true;    // it stands between other faces and the sun
  bool painted = false;  // it lies flat on another face, so rays pass through it
  bool glows = false;    // it shows its own colour, unlit
  float mottle = 0;      // 0 to 1: how uneven its colour is, as that of sand or felt

  bool operator==(const Surface&) const = default;
};

// One triangle of a map, in world space.
struct Face {
  std::array<Vec3, 3> points;
  std::array<Vec3, 3> normals;
  std::array<Vec3, 3> colors;
  Surface surface;

  // As long as twice the area.
  Vec3 Cross() const { return glm::cross(points[1] - points[0], points[2] - points[0]); }
  Vec3 Normal() const { return glm::normalize(Cross()); }
  float Area() const { return glm::length(Cross()) / 2; }
  Vec3 Center() const { return (points[0] + points[1] + points[2]) / 3.f; }
};

// What lies between three corners at the given weights.
inline Vec3 Blend(const std::array<Vec3, 3>& corners, Vec3 weights) {
  return corners[0] * weights.x + corners[1] * weights.y + corners[2] * weights.z;
}

// From 0 to 1 into 0 to 255.
inline std::array<uint8_t, 4> ToBytes(glm::vec4 color) {
  const glm::vec<4, uint8_t> bytes(glm::round(glm::clamp(color, 0.f, 1.f) * 255.f));
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace windup::bake
