/*
 * Rounds positions and angles to whole steps, with one code path for writing and reading.
 */
#include "platform/realtime/state_stream.h"

#include <algorithm>
#include <cmath>

namespace windup {
namespace {

constexpr float kStepsPerUnit = 64;
constexpr float kStepsPerDegree = 65536 / 360.f;

int ToSteps(float value, float stepsPerUnit) {
  // A clamp would let NaN through, and rounding it gives no defined number.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::lround(std::clamp(value, -protocol::kWorldLimit, protocol::kWorldLimit) * stepsPerUnit));
}

}  // namespace

void StateRecord::CarryPosition(Vec3& position) {
  for (int axis = 0; axis < 3; ++axis) {
    int steps = ToSteps(position[axis], kStepsPerUnit);
    Carry(steps);
    if (!reader) continue;
    position[axis] = static_cast<float>(steps) / kStepsPerUnit;
    reader->Require(std::abs(position[axis]) <= protocol::kWorldLimit);
  }
}

void StateRecord::CarryAngle(float& angle) {
  // Whole turns drop out in 16 bits: 49152 steps, or 270 degrees, read back as -16384, or -90
  // degrees.
  auto steps = static_cast<std::uint16_t>(ToSteps(angle, kStepsPerDegree));
  Carry(steps);
  if (reader) angle = static_cast<std::int16_t>(steps) / kStepsPerDegree;
}

}  // namespace windup
