#pragma once

#include <vector>

#include "platform/rail/rail_segment.h"
#include "platform/world/component.h"

namespace windup {

// One segment of a track as a follower sees it: samples in world space, the first at its start and the last at its end.
class BezierFragment : public Component {
 public:
  explicit BezierFragment(const RailSegment& segment) { Sample(segment); }

  void Sample(const RailSegment& segment);

  int nbPoints = 0;
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
};

}  // namespace windup
