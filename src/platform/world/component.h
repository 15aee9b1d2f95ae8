#pragma once

#include <cstdint>

#include "platform/world/math.h"
#include "platform/world/ref.h"
#include "platform/world/routine.h"

namespace windup {

class Object;

struct Contact {
  Object& other;
  Vec3 point;
  Vec3 normal;  // of the other's surface
};

// A behaviour of an object, made by `Object::Add`. Override the hooks that you need.
// A component is live while it is enabled and its object is shown.
class Component : public Referable {
 public:
  // Once its whole template or scene is built and wired, also on a hidden object.
  virtual void OnCreate() {}
  // Whenever it becomes live, and whenever it stops being so (also just before its destruction).
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first update.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  // After animation.
  virtual void OnLateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  // After `Object::ReportMoves`: its object has moved since its pose was last read. It must not read the pose yet.
  virtual void OnMoved() {}

  // From the physics step, with the object of the other collider.
  virtual void OnTriggerEnter(Object& /*other*/) {}
  virtual void OnTriggerStay(Object& /*other*/) {}
  virtual void OnTriggerExit(Object& /*other*/) {}
  virtual void OnContact(const Contact& /*contact*/) {}

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  bool IsLive() const { return live; }

  // Runs the routine at once up to its first wait; on a hidden object it does not run at all. It ends when the object
  // is hidden or destroyed, and goes on when only this component is switched off.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  // Set before any hook runs.
  Object* object = nullptr;

 private:
  friend class Object;
  friend class World;
  friend class RoutineScheduler;
  friend struct RunningRoutine;

  struct FrameHooks {
    bool physicsStep = false;
    bool update = false;
    bool lateUpdate = false;
  };

  // Most components have no hook that runs every frame, and so cost nothing per frame.
  template <class T>
  static constexpr FrameHooks FrameHooksOf() {
    using Inherited = void (Component::*)();
    return {!requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
  }
  , !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; }
  , !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; }
};
}  // namespace windup

void Run(void (Component::*hook)());
void RefreshLiveness();

FrameHooks frameHooks;
std::uint32_t routineEpoch = 0;
bool created = false;
bool enabled = true;
bool live = false;
bool started = false;
bool retired = false;
}
;

}  // namespace windup
