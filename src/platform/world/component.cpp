/*
 * Keeps a component's live flag in step with its other flags and its object's visibility, and
 * calls hooks through a guard that logs exceptions.
 */
#include "platform/world/component.h"

#include "platform/world/runtime.h"
#include "platform/world/world.h"

namespace windup {

void Component::SetEnabled(bool enable) {
  enabled = enable;
  RefreshLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->IsShown() || retired) return {};
  return World::Current().routines.Start(*this, std::move(routine));
}

void Component::Run(void (Component::*hook)()) {
  Guarded(typeid(*this).name(), [&] { (this->*hook)(); });
}

void Component::RefreshLiveness() {
  const bool shouldLive = created && !retired && enabled && object->IsShown();
  if (live == shouldLive) return;
  // Changed before the hook runs, so a hook that calls SetEnabled compares against the new state.
  live = shouldLive;
  if (live && !started) World::Current().awaitingStart.emplace_back(this);
  Run(live ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace windup
