#pragma once

#include <string>
#include <vector>

#include "platform/animation/graph.h"
#include "platform/animation/pose.h"

namespace windup::bake {

// A channel's values at even steps from the start of a clip to its end; only one if it stands still.
struct SampledTrack {
  Channel channel;
  std::vector<Vec4> values;
};

using SampledClip = std::vector<SampledTrack>;

// The file that Motion::Decode reads. The clips are in the order of the graph's.
std::string EncodeMotion(const Graph& graph, const std::vector<SampledClip>& clips);

}  // namespace windup::bake
