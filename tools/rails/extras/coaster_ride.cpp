/*
 * Carries a seat round a closed ring of points, at a speed that depends on its drop below
 * `maxHeight`. Each call moves it on by at most one point.
 */
#include "rails/extras/coaster_ride.h"

#include <algorithm>
#include <cmath>

namespace windup::rails {
namespace {

constexpr float kSeatLift = 0.5f;
constexpr float kCarryPower = 0.2f;
constexpr float kShortestStep = 1e-4f;

}  // namespace

bool CoasterRide::Advance(Object& seat, const std::vector<Ref<Object>>& points) {
  if (points.size() < 2) return false;
  const auto point = [&](int ahead) -> Object& { return *points[(indexCurrent + ahead) % points.size()]; };
  const float drop = std::max(maxHeight - seat.Position().y, 0.f);
  const float step = std::max(Distance(point(0).Position(), point(1).Position()), kShortestStep);

  // With a factor of 0.1, a drop of 16 and points 2 apart, this adds 0.1 * 4 / 2 = 0.2 of the way.
  elapsed += speedFactor * std::sqrt(drop) / step;
  const bool passed = elapsed >= 1;
  if (passed) {
    indexCurrent = (indexCurrent + 1) % static_cast<int>(points.size());
    elapsed = speedFactor * std::pow(drop, kCarryPower) / step;
  }
  const Object &from = point(0), &to = point(1);
  seat.SetPose(Lerp(from.Position() + from.Up() * kSeatLift, to.Position() + to.Up() * kSeatLift, elapsed),
               Slerp(from.Rotation(), to.Rotation(), elapsed));
  return passed;
}

}  // namespace windup::rails
