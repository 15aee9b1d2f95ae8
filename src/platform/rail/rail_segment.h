#pragma once

#include <array>

#include "platform/world/math.h"

namespace windup {

// One cubic curve of a track, in world space. It is the line on which the wheels' middle meets the rail; `t` runs from
// 0 at its start to 1 at its end.
struct RailSegment {
  static constexpr int kUsualSamples = 20;

  Vec3 Point(float t) const;
  Vec3 Tangent(float t) const;
  float Bank(float t) const;
  // Looks along the curve, rolled by the bank.
  Quat Rotation(float t) const;
  float Length() const;

  bool operator==(const RailSegment&) const = default;

  Vec3 start{0};
  std::array<Vec3, 2> handles{};  // the start's and the end's
  Vec3 end{0};
  std::array<float, 2> banks{};  // degrees at the start and the end; a positive one leans into a left turn
  int samples = kUsualSamples;
};

}  // namespace windup
