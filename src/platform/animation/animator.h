#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/ik_goals.h"
#include "platform/world/component.h"
#include "platform/world/signal.h"

namespace windup {

struct Motion;

// Plays a motion (clips and their state graph, see docs/content.md) on the objects below it, which it finds by name
// at its first frame and whose places at that moment are their rest pose.
//   Animator& animator = model.Add<Animator>("motion/scout");
//   animator.OnEvent("Fire", {this, &Gun::Shoot});
//   animator.SetTrigger("Reload");
// Parameters may be set at any time, also while it is hidden; those that the graph does not know are ignored. Being
// hidden restarts its states and drops the waiting triggers; the other parameters keep their values. Switched off, it
// leaves the objects alone.
class Animator : public Component {
 public:
  explicit Animator(std::string_view assetPath);
  explicit Animator(std::shared_ptr<const Motion> motion);
  ~Animator() override;

  // Triggers wait for its next frame, which acts on them in the order in which they were set and then forgets them.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  // One frame's step towards the value; about two thirds of the way take `dampSeconds`.
  void SetFloat(std::string_view name, float value, float dampSeconds);

  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  // The state that a layer is in, or is fading to.
  std::string_view StateName(int layer = 0) const;

  // Subscribes to the events of one name.
  void OnEvent(std::string name, Callback<> callback);

  void OnEnable() override;
  void OnDisable() override;

  float speed = 1;          // 0 or more
  bool rootMotion = false;  // a clip's travel moves this object

  // The clips' events, by name. They come before the frame's pose is applied, so a muzzle is where it was last drawn,
  // with whatever aim a late update gave it.
  Signal<const std::string&> onEvent;
  // Every frame, once the pose is applied: fill in the goals, which start without weight.
  Signal<IkGoals&> onIkPass;

 private:
  friend class Animation;
  struct Playback;

  void Animate(float seconds);

  std::unique_ptr<Playback> playback;
};

}  // namespace windup
