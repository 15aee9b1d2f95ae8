#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/animation/motion.h"

namespace windup {

// One layer of a playing motion.
class StateMachine {
 public:
  using Parameters = std::span<const float>;

  // What happened while time passed.
  struct Outcome {
    std::vector<const std::string*> events;
    Vec3 travel = kZero;
  };

  StateMachine(const Motion& motion, const Graph::Layer& layer);

  const Graph::State& State() const { return layer->states[state]; }

  void Restart();
  void Trigger(int trigger, Parameters parameters);
  void Advance(float seconds, Parameters parameters, Outcome& outcome);
  // Lays this layer over the pose of those below.
  void Sample(Pose& pose);

 private:
  bool IsOpen(const Graph::Transition& transition, Parameters parameters) const;
  const Graph::Transition* FindExit(double latestPhase, Parameters parameters) const;
  void Enter(int target, float fadeSeconds);
  void Weigh(float seconds, Parameters parameters);
  double PassesPerSecond() const;
  void PlayTo(double newPhase, Outcome& outcome);
  float PhaseIn(int clip, double at) const;
  void SampleClip(int clip, Pose& pose) const;
  void SampleBlend(Pose& pose);

  const Motion* motion;
  const Graph::Layer* layer;
  std::vector<int> channels;  // those that any of its states decides

  int state = 0;
  double phase = 0;
  bool fresh = true;  // no time has passed in this state
  Vec2 blendAt{0};
  std::vector<float> weights;  // of the state's points

  // A fade starts from the last pose that was sampled, so it can be interrupted at any time without a jump.
  Pose last;
  Pose fadeFrom;
  float fadeLength = 0;
  float fadeLeft = 0;

  Pose below, sampled;  // scratch space
};

}  // namespace windup
