/*
 * Creates objects and takes their components through creation, start and the hooks of each frame.
 * New components wait in `awaitingCreation` until no construction is under way, and in
 * `awaitingStart` until the next `RunStarts`. Starting puts a component on the rosters of the
 * frame hooks it has, which the passes then go through.
 */
#include "platform/world/world.h"

#include "platform/world/runtime.h"

namespace windup {

World& World::Current() { return Runtime::Current().GetWorld(); }

Object& World::Create(std::string name, Object* parent) {
  Object& object = *storage.emplace_back(new Object(std::move(name)));
  object.storageIndex = storage.size() - 1;
  object.parent = parent;
  if (parent) {
    object.shown = parent->shown;
    object.layer = parent->layer;
  }
  ChildrenOf(parent).push_back(&object);
  return object;
}

void World::Construct(const std::function<void()>& build) {
  ++constructionDepth;
  Guarded("construction", build);
  // A template built inside a scene's build takes the depth to 2 and back to 1, so the hooks wait
  // for the scene's build to end.
  if (--constructionDepth == 0) RunCreations();
}

void World::Introduce(Component& component) {
  awaitingCreation.emplace_back(component);
  if (constructionDepth == 0) RunCreations();
}

void World::RunCreations() {
  const std::vector<Ref<Component>> batch = std::exchange(awaitingCreation, {});
  for (const Ref<Component>& component : batch) component->Run(&Component::OnCreate);
  // A second loop, so that no component of the batch goes live before all of them have had
  // `OnCreate`.
  for (const Ref<Component>& component : batch) {
    component->created = true;
    component->RefreshLiveness();
  }
}

void World::RunStarts() {
  // Repeats because a start hook may bring in more components.
  while (!awaitingStart.empty()) {
    for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
      // `started` is set only once the other checks pass, so a component skipped while not live
      // can still start later.
      if (!component || !component->live || std::exchange(component->started, true)) continue;
      if (component->frameHooks.physicsStep) physicsSteppers.Add(*component);
      if (component->frameHooks.update) updaters.Add(*component);
      if (component->frameHooks.lateUpdate) lateUpdaters.Add(*component);
      component->Run(&Component::OnStart);
    }
  }
}

void World::RunHook(Roster<Component>& roster, void (Component::*hook)()) {
  // Whatever was added since the last pass starts before its first hook.
  RunStarts();
  roster.ForEach([hook](Component& component) {
    // Asked at the time of the call, since an earlier hook in the same pass may have changed it.
    if (component.live) component.Run(hook);
  });
}

void World::RunPhysicsSteps() { RunHook(physicsSteppers, &Component::OnPhysicsStep); }
void World::RunUpdates() { RunHook(updaters, &Component::OnUpdate); }
void World::RunLateUpdates() { RunHook(lateUpdaters, &Component::OnLateUpdate); }

void World::AnnouncePause(bool paused) {
  // Goes over a copy, so that a hook may change `roots`.
  for (Object* root : std::vector(roots)) {
    for (Component* component : root->GetAllInChildren<Component>()) {
      if (component->live) Guarded(typeid(*component).name(), [&] { component->OnPause(paused); });
    }
  }
}

}  // namespace windup
