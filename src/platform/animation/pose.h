#pragma once

#include <string>
#include <vector>

#include "platform/world/math.h"

namespace windup {

// One animated property of one object.
struct Channel {
  enum class Property { Position, Rotation, Scale, Shown };

  // Two target names that stand for no child: the animator's own object, and that object's root motion.
  static constexpr char kSelf[] = "self";
  static constexpr char kTravel[] = "travel";

  std::string target;
  Property property;

  bool operator==(const Channel&) const = default;
};

// A value per channel, counted from the object's rest: an offset, a further rotation (x, y, z, w) or a factor. Shown
// is 0 or 1 in x.
using Pose = std::vector<Vec4>;

inline Quat ToQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }
inline Vec4 ToValue(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

// Rotations take the short way round, and are normalised only when they are applied.
inline Vec4 Mix(Channel::Property property, Vec4 from, Vec4 to, float fraction) {
  if (property == Channel::Property::Rotation && glm::dot(from, to) < 0) to = -to;
  return from + (to - from) * fraction;
}

}  // namespace windup
