#include "platform/rail/rail_segment.h"

namespace windup {
namespace {

constexpr int kMeasuringSteps = 32;

}  // namespace

Vec3 RailSegment::Point(float t) const {
  const float u = 1 - t;
  return u * u * u * start + 3 * t * u * u * handles[0] + 3 * t * t * u * handles[1] + t * t * t * end;
}

Vec3 RailSegment::Tangent(float t) const {
  const float u = 1 - t;
  return 3 * u * u * (handles[0] - start) + 6 * t * u * (handles[1] - handles[0]) + 3 * t * t * (end - handles[1]);
}

// The short way round: from 350 to 10 degrees is a sway, not a barrel roll.
float RailSegment::Bank(float t) const { return banks[0] + t * DeltaAngle(banks[0], banks[1]); }

Quat RailSegment::Rotation(float t) const {
  const Vec3 along = Normalized(Tangent(t));  // none where a handle lies on its end
  return LookRotation(along == kZero ? end - start : along) * AngleAxis(Bank(t), kForward);
}

float RailSegment::Length() const {
  float length = 0;
  for (float step = 0; step < kMeasuringSteps; ++step) {
    length += Distance(Point(step / kMeasuringSteps), Point((step + 1) / kMeasuringSteps));
  }
  return length;
}

}  // namespace windup
