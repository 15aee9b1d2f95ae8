/*
 * Samples a segment at even steps of its parameter, replacing what an earlier call stored.
 */
#include "modes/rail/bezier_fragment.h"

#include <algorithm>

namespace windup {

void BezierFragment::Sample(const RailSegment& segment) {
  nbPoints = segment.samples;
  positions.clear();
  rotations.clear();
  for (int i = 0; i < nbPoints; ++i) {
    // Five samples give 0, 0.25, 0.5, 0.75 and 1; the `max` keeps a single sample from dividing
    // zero by zero.
    const float t = static_cast<float>(i) / std::max(nbPoints - 1, 1);
    positions.push_back(segment.Point(t));
    rotations.push_back(segment.Rotation(t));
  }
}

}  // namespace windup
