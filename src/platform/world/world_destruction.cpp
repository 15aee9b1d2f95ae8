/*
 * Destroys objects and components in two stages. Destroy only queues a target with its due time;
 * RunDestruction later takes what is due, runs the OnDestroy hooks and frees the storage.
 * ClearScene and Clear skip the queue and go straight to DestroyNow.
 */
#include "platform/world/runtime.h"
#include "platform/world/world.h"

namespace windup {
namespace {

// Removes the dooms that are due or void, and returns the targets of those that are due.
template <class Doom>
auto TakeDue(std::vector<Doom>& dooms) {
  const double now = Runtime::Current().time.now;
  std::vector<decltype(Doom::target)> due;
  // With now at 10, a doom set for 10 is taken and one set for 10.5 stays. A target that has
  // already gone is dropped without being returned.
  std::erase_if(dooms, [&](const Doom& doom) {
    if (doom.target && doom.time <= now) due.push_back(doom.target);
    return !doom.target || doom.time <= now;
  });
  return due;
}

}  // namespace

void World::Destroy(Object& object, float delay) {
  // A delayed doom leaves the flag alone; DestroyNow sets it when the time comes.
  if (delay <= 0) object.doomed = true;
  doomedObjects.push_back({object, Runtime::Current().time.now + delay});
}

void World::Destroy(Component& component, float delay) {
  doomedComponents.push_back({component, Runtime::Current().time.now + delay});
}

void World::RunDestruction() {
  for (const Ref<Component>& component : TakeDue(doomedComponents)) {
    // A component doomed twice is listed twice, and the first pass has already ended it.
    if (!component) continue;
    Retire(*component);
    std::erase_if(component->object->components, [&](const auto& held) { return component == held.get(); });
  }
  // A destruction hook may doom further objects.
  for (auto due = TakeDue(doomedObjects); !due.empty(); due = TakeDue(doomedObjects)) DestroyNow(due);
}

void World::ClearScene() {
  std::vector<Ref<Object>> leaving;
  for (Object* root : roots) {
    if (!root->survivor) leaving.emplace_back(root);
  }
  DestroyNow(leaving);
}

void World::Clear() {
  while (!roots.empty()) DestroyNow({roots.begin(), roots.end()});
  routines.Clear();
}

void World::Retire(Component& component) {
  // The flag lets OnDestroy run once, even if a component and its object are doomed together.
  if (std::exchange(component.retired, true)) return;
  component.StopAllRoutines();
  component.RefreshLiveness();
  if (component.created) component.Run(&Component::OnDestroy);
}

// Every hook runs before anything is freed, so that the hooks can still reach each other.
void World::DestroyNow(const std::vector<Ref<Object>>& trees) {
  for (const Ref<Object>& tree : trees) {
    tree->doomed = true;
    for (Component* component : tree->GetAllInChildren<Component>()) Retire(*component);
  }
  for (const Ref<Object>& tree : trees) {
    // A tree inside another listed tree was freed along with it.
    if (!tree) continue;
    std::erase(ChildrenOf(tree->parent), tree.Get());
    Free(*tree);
  }
}

void World::Free(Object& tree) {
  for (Object* child : std::exchange(tree.children, {})) Free(*child);
  // Read after the children are freed, since their swaps may have moved this object. With five
  // objects and index 1, the last moves from 4 to 1.
  const std::size_t index = tree.storageIndex;
  std::swap(storage[index], storage.back());
  storage[index]->storageIndex = index;
  storage.pop_back();
}

}  // namespace windup
