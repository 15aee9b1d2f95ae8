/*
 * Plays a motion on a tree of objects. Setters only change parameters or queue triggers; `Animate`
 * then does the work once a frame, in a fixed order: the layers' state machines advance, their
 * poses are stacked into one, events go out, the pose is written to the objects, root motion
 * follows, and the inverse kinematics bend the result last. While enabled, the animator is on the
 * roster of `Animation`, which makes that call.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/animation/animation.h"
#include "platform/animation/ik.h"
#include "platform/animation/puppet.h"
#include "platform/animation/state_machine.h"
#include "platform/assets/assets.h"
#include "platform/world/engine.h"

namespace windup {

// The layers refer to parts of `motion`, and the outcome's events point at names inside its graph,
// so the shared pointer must live as long as they do.
struct Animator::Playback {
  explicit Playback(std::shared_ptr<const Motion> played)
      : motion(std::move(played)), parameters(motion->graph.parameters.size()) {
    for (const Graph::Layer& layer : motion->graph.layers) layers.emplace_back(*motion, layer);
  }

  void Advance(float seconds) {
    outcome = {};
    for (StateMachine& layer : layers) {
      for (const int trigger : triggers) layer.Trigger(trigger, parameters);
      const auto eventsBelow = std::ssize(outcome.events);
      layer.Advance(seconds, parameters, outcome);
      // Drops what the layers below added this frame and keeps this layer's own. With 2 events
      // from below and 1 from here, the first 2 go.
      if (layer.State().alone) outcome.events.erase(outcome.events.begin(), outcome.events.begin() + eventsBelow);
    }
    triggers.clear();
  }

  void Sample() {
    pose = puppet->Rest();
    for (StateMachine& layer : layers) {
      // Starting again from the rest pose discards what the lower layers wrote.
      if (layer.State().alone) pose = puppet->Rest();
      layer.Sample(pose);
    }
  }

  std::shared_ptr<const Motion> motion;
  std::vector<float> parameters;
  std::vector<int> triggers;
  std::vector<StateMachine> layers;
  StateMachine::Outcome outcome;
  Pose pose;
  std::optional<Puppet> puppet;
  std::optional<IkRig> ikRig;
};

Animator::Animator(std::string_view assetPath) : Animator(LoadAsset<Motion>(assetPath)) {}

Animator::Animator(std::shared_ptr<const Motion> motion)
    : playback(std::make_unique<Playback>(motion ? std::move(motion) : std::make_shared<Motion>())) {}

Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view name) {
  const int trigger = playback->motion->graph.FindParameter(name);
  // Erasing first means that a trigger set twice fires once, in the place of its latest setting.
  // An unknown name gives `kNone`, which is never in the list.
  std::erase(playback->triggers, trigger);
  if (trigger != Graph::kNone) playback->triggers.push_back(trigger);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase(playback->triggers, playback->motion->graph.FindParameter(name));
}

void Animator::SetFloat(std::string_view name, float value) {
  const int parameter = playback->motion->graph.FindParameter(name);
  if (parameter != Graph::kNone && std::isfinite(value)) playback->parameters[parameter] = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds) {
  // The share of the gap that remains depends on elapsed time, not on the number of frames. At a
  // step of 0.02 s and a damping of 0.1 s, exp(-0.2) leaves about 82% of it.
  SetFloat(name, dampSeconds > 0 ? Lerp(value, GetFloat(name), std::exp(-Time::Delta() / dampSeconds)) : value);
}

float Animator::GetFloat(std::string_view name) const {
  const int parameter = playback->motion->graph.FindParameter(name);
  return parameter == Graph::kNone ? 0 : playback->parameters[parameter];
}

std::string_view Animator::StateName(int layer) const {
  if (layer < 0 || layer >= std::ssize(playback->layers)) return {};
  return playback->layers[layer].State().name;
}

void Animator::OnEvent(std::string name, Callback<> callback) {
  onEvent.Connect(this, [name = std::move(name), callback = std::move(callback)](const std::string& event) {
    if (event == name) callback();
  });
}

void Animator::OnEnable() { Current<Animation>().animators.Add(*this); }

void Animator::OnDisable() {
  Current<Animation>().animators.Remove(*this);
  // An animator that was merely switched off, on an object still shown, keeps its states and
  // triggers.
  if (object->IsShown()) return;
  playback->triggers.clear();
  for (StateMachine& layer : playback->layers) layer.Restart();
}

void Animator::Animate(float seconds) {
  Playback& play = *playback;
  // Bound here and not in the constructor, because this reads the rest pose from the objects as
  // they stand.
  if (!play.puppet) play.puppet.emplace(*object, play.motion->channels);

  play.Advance(seconds * std::max(speed, 0.f));
  play.Sample();
  for (const std::string* event : play.outcome.events) onEvent.Emit(*event);
  // An event's callback may have switched this animator off, and then the objects must stay as
  // they are.
  if (!IsEnabled()) return;

  play.puppet->Apply(play.pose);
  // The travel is in this object's own space, so converting it as a local point gives the new
  // world position.
  if (rootMotion && play.outcome.travel != kZero) object->SetPosition(object->ToWorld(play.outcome.travel));

  IkGoals goals;
  onIkPass.Emit(goals);
  if (!goals.HasWeight()) return;
  if (!play.ikRig) play.ikRig.emplace(*object);
  play.ikRig->Solve(goals);
}

}  // namespace windup
