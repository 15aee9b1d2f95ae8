/*
 * Turns a motion's graph into JSON and back. Reading fills the structs first, then checks
 * durations, speeds and each index that one part uses to refer to another. The state machines and
 * the clip reader use those indices without checking again, so a new kind of reference needs its
 * check here.
 */
#include "platform/animation/graph.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_error.h"

namespace windup {

// These macros read every listed key as required, so a file that lacks one fails to load. The
// `test` of a condition is stored as its number: reordering that enum would change the meaning of
// existing files.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Graph::Event, phase, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Graph::Clip, name, seconds, loops, events)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Graph::Condition, parameter, test, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Graph::Transition, target, trigger, conditions, after, fade)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Graph::BlendPoint, clip, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Graph::State, name, points, xParameter, yParameter, lag, speed, alone, transitions)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Graph::Layer, states, fromAny)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Graph, parameters, clips, layers)

namespace {

// Durations are divisors, both for the pace of a state and for the phases of keys, so zero must
// not get through. Together with the highest speed this also bounds a state to 10000 passes a
// second, each of which is walked for events.
constexpr float kShortestClip = 0.01f;  // seconds
constexpr float kHighestSpeed = 100;

void Require(bool holds) {
  if (!holds) throw AssetError("a motion's graph is not sound");
}

void RequireIndex(int index, const auto& list) { Require(index >= 0 && index < std::ssize(list)); }

void RequireParameterOrNone(int index, const Graph& graph) {
  if (index != Graph::kNone) RequireIndex(index, graph.parameters);
}

void Check(const std::vector<Graph::Transition>& transitions, const Graph::Layer& layer, const Graph& graph) {
  for (const Graph::Transition& transition : transitions) {
    RequireIndex(transition.target, layer.states);
    RequireParameterOrNone(transition.trigger, graph);
    for (const Graph::Condition& condition : transition.conditions) RequireIndex(condition.parameter, graph.parameters);
  }
}

void Check(const Graph::Layer& layer, const Graph& graph) {
  // A state machine restarts in state 0, which must therefore exist.
  Require(!layer.states.empty());
  Check(layer.fromAny, layer, graph);
  for (const Graph::State& state : layer.states) {
    Require(state.speed >= 0 && state.speed <= kHighestSpeed);
    RequireParameterOrNone(state.xParameter, graph);
    RequireParameterOrNone(state.yParameter, graph);
    for (const Graph::BlendPoint& point : state.points) RequireIndex(point.clip, graph.clips);
    Check(state.transitions, layer, graph);
  }
}

}  // namespace

// Names are searched in order, so a duplicate name finds the first.
int Graph::FindParameter(std::string_view name) const {
  const auto found = std::find(parameters.begin(), parameters.end(), name);
  return found == parameters.end() ? kNone : static_cast<int>(found - parameters.begin());
}

nlohmann::json Graph::ToJson() const { return *this; }

Graph Graph::FromJson(const nlohmann::json& json) {
  Graph graph = json;
  for (const Clip& clip : graph.clips) Require(clip.seconds >= kShortestClip);
  for (const Layer& layer : graph.layers) Check(layer, graph);
  return graph;
}

}  // namespace windup
