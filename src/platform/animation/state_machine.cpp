/*
 * Runs one layer of a graph: which state it is in, how far that state has played, and which events
 * and travel a frame yields. Triggers are handled first, against the phase reached so far.
 * `Advance` then spends the frame's seconds, possibly across several states, with `PlayTo`
 * collecting events and travel for each stretch and `Enter` resetting phase and fade. Weights
 * belong to the current state's blend points by index, so they are weighed anew after each change
 * of state.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace windup {
namespace {

// Ends a frame's walk through states that all leave at once.
constexpr int kMaxTransitionsPerFrame = 16;

bool Holds(const Graph::Condition& condition, float value) {
  switch (condition.test) {
    case Graph::Condition::Test::Equal: return value == condition.value;
    case Graph::Condition::Test::Unequal: return value != condition.value;
    case Graph::Condition::Test::Above: return value > condition.value;
    case Graph::Condition::Test::Below: return value < condition.value;
  }
  // Reached only by a test number outside the enum, which then never holds.
  return false;
}

std::vector<int> ChannelsOf(const Graph::Layer& layer, const Motion& motion) {
  std::set<int> channels;
  for (const Graph::State& state : layer.states) {
    // A state that plays alone claims every channel, even those that no clip of this layer moves.
    for (int channel = 0; state.alone && channel < std::ssize(motion.channels); ++channel) channels.insert(channel);
    for (const Graph::BlendPoint& point : state.points) {
      for (const Track& track : motion.clips[point.clip].tracks) channels.insert(track.channel);
    }
  }
  return {channels.begin(), channels.end()};
}

}  // namespace

StateMachine::StateMachine(const Motion& motion, const Graph::Layer& layer)
    : motion(&motion), layer(&layer), channels(ChannelsOf(layer, motion)) {}

void StateMachine::Restart() {
  // Cleared before entering, so that the first state starts at once with no fade from an old pose.
  last.clear();
  Enter(0, 0);
}

void StateMachine::Trigger(int trigger, Parameters parameters) {
  for (const auto* transitions : {&layer->fromAny, &State().transitions}) {
    for (const Graph::Transition& transition : *transitions) {
      // Layer-wide transitions are tried first and the first open one is taken. The next trigger
      // of the same frame is then judged from the new state, at phase 0.
      if (transition.trigger == trigger && transition.after <= phase && IsOpen(transition, parameters)) {
        return Enter(transition.target, transition.fade);
      }
    }
  }
}

// A transition is taken at its exact moment and the next state gets the rest of the frame, so that the frame rate
// changes neither the pace nor the number of events.
void StateMachine::Advance(float seconds, Parameters parameters, Outcome& outcome) {
  for (int taken = 0; taken < kMaxTransitionsPerFrame; ++taken) {
    Weigh(seconds, parameters);
    const double rate = PassesPerSecond();
    const double end = phase + seconds * rate;
    const Graph::Transition* exit = FindExit(end, parameters);
    if (!exit) {
      PlayTo(end, outcome);
      fadeLeft -= seconds;
      return;
    }
    // Take a rate of 1, a phase of 0.9, a frame of 0.3 s and an exit after 1.0. The end would be
    // 1.2, so 0.2 s go to the next state and this one plays to 1.0. The rate cannot be 0 here,
    // since the exit lies between phase and end. An exit already overdue leaves without playing,
    // and the next state gets all the seconds.
    if (exit->after > phase) {
      seconds = static_cast<float>((end - exit->after) / rate);
      PlayTo(exit->after, outcome);
    }
    Enter(exit->target, exit->fade);
  }
  // The limit was reached: the remaining time is dropped, but the weights must still fit the state
  // just entered.
  Weigh(0, parameters);
}

bool StateMachine::IsOpen(const Graph::Transition& transition, Parameters parameters) const {
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const auto& condition) { return Holds(condition, parameters[condition.parameter]); });
}

// The transition without a trigger that comes first; of several at one moment, the first that is listed.
const Graph::Transition* StateMachine::FindExit(double latestPhase, Parameters parameters) const {
  const Graph::Transition* first = nullptr;
  const auto consider = [&](const Graph::Transition& transition) {
    if (transition.trigger != Graph::kNone || transition.after > latestPhase) return;
    // Moments already past count as now. At phase 0.5, exits after 0.2 and 0.1 tie, and the one
    // listed first stays.
    if (first && first->after <= std::max<double>(transition.after, phase)) return;
    if (IsOpen(transition, parameters)) first = &transition;
  };
  for (const Graph::Transition& transition : layer->fromAny) {
    // Otherwise a condition that stays true would restart the state again and again.
    if (transition.target != state) consider(transition);
  }
  for (const Graph::Transition& transition : State().transitions) consider(transition);
  return first;
}

void StateMachine::Enter(int target, float fadeSeconds) {
  state = target;
  phase = 0;
  // Lets the first stretch include events at phase 0.
  fresh = true;
  fadeFrom = last;
  fadeLeft = fadeLength = last.empty() ? 0 : fadeSeconds;
}

// The clips of a blend keep in step, at their mean pace.
double StateMachine::PassesPerSecond() const {
  double rate = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Equal weights on clips of 1 and 2 seconds give 0.5 + 0.25 = 0.75 passes a second. Without
    // weights the rate is 0 and the phase stands still.
    rate += weights[i] / static_cast<double>(motion->graph.clips[State().points[i].clip].seconds);
  }
  return rate * State().speed;
}

// Only the heaviest clip of a blend is heard and travels.
void StateMachine::PlayTo(double newPhase, Outcome& outcome) {
  const double from = std::exchange(phase, newPhase);
  const bool fromStart = std::exchange(fresh, false);
  if (weights.empty()) return;

  const int index = State().points[std::max_element(weights.begin(), weights.end()) - weights.begin()].clip;
  const Graph::Clip& clip = motion->graph.clips[index];
  const double firstPass = clip.loops ? std::floor(from) : 0;
  const double lastPass = clip.loops ? std::floor(phase) : 0;
  for (double pass = firstPass; pass <= lastPass; ++pass) {
    for (const Graph::Event& event : clip.events) {
      const double due = pass + event.phase;
      // The start of a stretch is excluded and its end included, so an event on the border of two
      // frames is heard once. From 0.9 to 2.1 in a looping clip, an event at 0.5 is due at 0.5,
      // 1.5 and 2.5, and only 1.5 counts.
      if ((fromStart || due > from) && due <= phase) outcome.events.push_back(&event.name);
    }
  }

  if (const auto& travel = motion->clips[index].travel) {
    // Makes up for the jump back at each loop. If a pass travels 2 evenly, going from 0.9 to 1.1
    // samples 0.2 - 1.8, and the one whole pass adds 2, which gives 0.4.
    const Vec4 wholePasses =
        (travel->values.back() - travel->values.front()) * static_cast<float>(lastPass - firstPass);
    outcome.travel += Vec3(travel->Sample(PhaseIn(index, phase)) - travel->Sample(PhaseIn(index, from)) + wholePasses);
  }
}

float StateMachine::PhaseIn(int clip, double at) const {
  // A looping clip wraps round; any other holds its end once it is over.
  return static_cast<float>(motion->graph.clips[clip].loops ? at - std::floor(at) : std::min(at, 1.0));
}

}  // namespace windup
