/*
 * Joins the samples of all segments into one list of points and moves the seat between
 * neighbouring points by interpolation. `OnStart` builds the list and places the seat; each
 * physics step then adds to `elapsed`, and `Pass` goes on to the next pair of points when it is
 * full. `Pass` sets both indices and their distance together, as they must agree. A rejected track
 * leaves `positions` empty, which the physics step and `SetNew` test for.
 */
#include "modes/rail/coasterfollower_adv.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "modes/rail/bezier_fragment.h"

namespace windup {
namespace {

Quat Blend(Quat from, Quat to, float fraction) {
  // A quaternion and its negative are the same rotation, so the sign is flipped where that gives
  // the shorter turn.
  return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(fraction)));
}

}  // namespace

void CoasterfollowerAdv::OnStart() {
  BuildTrack();
  Pass(startingPositon);
  seatObject->SetPose(positions[indexCurrent], rotationss[indexCurrent]);
}

void CoasterfollowerAdv::BuildTrack() {
  if (fragments.empty()) throw std::invalid_argument("the track has no segment");
  std::vector<const BezierFragment*> bzS;
  for (const Ref<Object>& fragment : fragments) {
    const BezierFragment* segment = bzS.emplace_back(fragment->Get<BezierFragment>());
    if (!segment || segment->nbPoints < 2) throw std::invalid_argument("a segment has fewer than two samples");
    if (segment->nbPoints != bzS.front()->nbPoints) throw std::invalid_argument("the segments' sample counts differ");
  }
  // Equal sample counts let one product give the total: 3 segments of 10 samples allow 0 to 29.
  if (startingPositon < 0 || startingPositon >= std::ssize(bzS) * bzS.front()->nbPoints) {
    throw std::invalid_argument("the starting point is not on the track");
  }
  // Nothing is copied before every check has passed, so there is never half a track.
  for (const BezierFragment* segment : bzS) {
    positions.insert(positions.end(), segment->positions.begin(), segment->positions.end());
    rotationss.insert(rotationss.end(), segment->rotations.begin(), segment->rotations.end());
  }
}

void CoasterfollowerAdv::OnPhysicsStep() {
  if (!canMove || positions.empty()) return;
  // Above `maxHeight` the power may be no number, which counts as standing still.
  const float stride = speedFactor * std::pow(maxHeight - seatObject->Position().y, powFactor);
  // The stride counts as a share of the gap: 0.05 units on a gap of 0.5 add 0.1. At a joint the
  // two points coincide, and the 1 steps over the empty gap instead of dividing by it.
  if (stride > 0) elapsed = distanceToNextPoint > 0 ? elapsed + stride / distanceToNextPoint : 1;
  if (elapsed >= 1) {
    Pass(indexNext);
    // Any surplus is dropped, so a step never carries the seat past the next point.
    elapsed = 0;
  }
  seatObject->SetPose(Lerp(positions[indexCurrent], positions[indexNext], elapsed),
                      Blend(rotationss[indexCurrent], rotationss[indexNext], elapsed));
}

void CoasterfollowerAdv::SetNew() {
  if (!positions.empty()) Pass(NearestPoint());
  canMove = true;
}

float CoasterfollowerAdv::Progress() const {
  const int nearest = NearestPoint();
  float covered = 0, length = 0;
  // Progress goes from point to point, not smoothly. With points at 0, 4 and 10 on a straight
  // line, a seat nearest to the second gives 0.4.
  for (int i = 1; i < std::ssize(positions); ++i) {
    length += Distance(positions[i - 1], positions[i]);
    if (i == nearest) covered = length;
  }
  return length > 0 ? covered / length : 0;
}

void CoasterfollowerAdv::Pass(int index) {
  indexCurrent = index;
  // The remainder turns the index after the last point into 0.
  indexNext = (index + 1) % static_cast<int>(positions.size());
  distanceToNextPoint = Distance(positions[indexCurrent], positions[indexNext]);
}

int CoasterfollowerAdv::NearestPoint() const {
  const Vec3 seat = seatObject->Position();
  // Of equally near points the first one wins.
  const auto nearest = std::ranges::min_element(positions, {}, [&](Vec3 point) { return Distance(point, seat); });
  return static_cast<int>(nearest - positions.begin());
}

}  // namespace windup
