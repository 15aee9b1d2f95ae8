#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/world/object.h"
#include "platform/world/roster.h"
#include "platform/world/routine_scheduler.h"

namespace windup {

// Owns a runtime's objects and runs their hooks. The runtime drives it; game code seldom needs it.
class World {
 public:
  static World& Current();

  const std::vector<Object*>& Roots() const { return roots; }
  std::size_t ObjectCount() const { return storage.size(); }

  // The first component of a type anywhere in the world, or null. Slow: for tests and tools.
  template <class T>
  T* Find() const {
    for (const Object* root : roots) {
      if (T* match = root->GetInChildren<T>()) return match;
    }
    return nullptr;
  }

  // Holds back the creation hooks of the components that `build` adds until it has wired them all.
  void Construct(const std::function<void()>& build);

  Object& Create(std::string name, Object* parent);
  void Destroy(Object& object, float delay);
  void Destroy(Component& component, float delay);
  // Destroys at once every root that does not survive scene loads.
  void ClearScene();
  void Clear();

  void RunStarts();
  void RunPhysicsSteps();
  void RunUpdates();
  void RunLateUpdates();
  void RunDestruction();
  void AnnouncePause(bool paused);

  RoutineScheduler routines;

 private:
  friend class Component;
  friend class Object;

  template <class T>
  struct Doom {
    Ref<T> target;
    double time;
  };

  std::vector<Object*>& ChildrenOf(Object* parent) { return parent ? parent->children : roots; }
  void Introduce(Component& component);
  void RunCreations();
  void RunHook(Roster<Component>& roster, void (Component::*hook)());
  void Retire(Component& component);
  void DestroyNow(const std::vector<Ref<Object>>& trees);
  void Free(Object& tree);

  std::vector<std::unique_ptr<Object>> storage;
  std::vector<Object*> roots;

  int constructionDepth = 0;
  std::vector<Ref<Component>> awaitingCreation;
  std::vector<Ref<Component>> awaitingStart;
  Roster<Component> physicsSteppers;
  Roster<Component> updaters;
  Roster<Component> lateUpdaters;
  std::vector<Doom<Object>> doomedObjects;
  std::vector<Doom<Component>> doomedComponents;
};

}  // namespace windup
