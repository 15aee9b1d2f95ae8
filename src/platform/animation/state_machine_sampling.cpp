/*
 * Works out a layer's pose in two steps. Weigh turns the parameters into one weight per point of
 * the current state, and Sample then lays the weighted clips over the incoming pose, mixes in what
 * is left of a fade and keeps the result in last. Sample indexes the state's points by these
 * weights, so they must belong to the current state.
 */
#include <algorithm>
#include <cmath>

#include "platform/animation/state_machine.h"

namespace windup {
namespace {

// A clip with less weight is not worth sampling.
constexpr float kSlightWeight = 0.002f;

// Falls from 1 at its own point to 0 at each other point, so that points on a line blend linearly.
float Influence(const Graph::BlendPoint& point, const std::vector<Graph::BlendPoint>& all, Vec2 at) {
  const Vec2 own(point.x, point.y);
  float influence = 1;
  for (const Graph::BlendPoint& other : all) {
    // With points at 0 and 1 and at = 0.25, the first gets 1 - 0.25 = 0.75 and the second 0.25.
    // Points in the same place are skipped, as way would be a zero divisor.
    const Vec2 way = Vec2(other.x, other.y) - own;
    if (way != Vec2(0)) influence = std::min(influence, 1 - glm::dot(at - own, way) / glm::dot(way, way));
  }
  return influence > kSlightWeight ? influence : 0;
}

}  // namespace

void StateMachine::Weigh(float seconds, Parameters parameters) {
  const Graph::State& current = State();
  weights.assign(current.points.size(), 1);
  if (weights.size() < 2) return;

  const auto read = [&](int parameter) { return parameter == Graph::kNone ? 0 : parameters[parameter]; };
  const Vec2 wanted(read(current.xParameter), read(current.yParameter));
  // After lag seconds about 37% of the distance is left, however many frames that took. A fresh
  // state starts at the wanted spot, since blendAt still belongs to the state before.
  blendAt = fresh || current.lag <= 0 ? wanted : glm::mix(wanted, blendAt, std::exp(-seconds / current.lag));

  float total = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    total += weights[i] = Influence(current.points[i], current.points, blendAt);
  }
  for (float& weight : weights) weight = total > 0 ? weight / total : 0;
}

void StateMachine::Sample(Pose& pose) {
  if (weights.size() == 1) SampleClip(State().points[0].clip, pose);
  if (weights.size() > 1) SampleBlend(pose);

  if (fadeLeft > 0) {
    const float oldShare = glm::smoothstep(0.f, fadeLength, fadeLeft);
    for (const int i : channels) pose[i] = Mix(motion->channels[i].property, pose[i], fadeFrom[i], oldShare);
  }
  last = pose;
}

void StateMachine::SampleClip(int clip, Pose& pose) const {
  const float at = PhaseIn(clip, phase);
  for (const Track& track : motion->clips[clip].tracks) pose[track.channel] = track.Sample(at);
}

void StateMachine::SampleBlend(Pose& pose) {
  below = pose;
  float total = 0;
  for (std::size_t point = 0; point < weights.size(); ++point) {
    if (weights[point] == 0) continue;
    const bool first = total == 0;
    total += weights[point];
    if (first) {
      SampleClip(State().points[point].clip, pose);
      continue;
    }
    // Starts again from the pose below, so channels this clip lacks don't inherit the previous
    // point's values.
    sampled = below;
    SampleClip(State().points[point].clip, sampled);
    // Dividing by the running total keeps the shares right: for weights 0.5, 0.3 and 0.2 the mixes
    // are 0.3 / 0.8, then 0.2 / 1.
    for (const int i : channels)
      pose[i] = Mix(motion->channels[i].property, pose[i], sampled[i], weights[point] / total);
  }
}

}  // namespace windup
