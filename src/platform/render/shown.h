#pragma once

#include "platform/world/world.h"

namespace windup {

// Visits the live components of a type in a tree, without going into hidden branches.
template <class T, class Visit>
void ForEachLive(Object& tree, Visit&& visit) {
  if (!tree.IsShown()) return;
  tree.ForEachComponent([&](Component& component) {
    if (T* match = component.IsLive() ? dynamic_cast<T*>(&component) : nullptr) visit(*match);
  });
  for (Object* child : tree.Children()) ForEachLive<T>(*child, visit);
}

// The same in the whole world.
template <class T, class Visit>
void ForEachLive(Visit&& visit) {
  for (Object* root : World::Current().Roots()) ForEachLive<T>(*root, visit);
}

}  // namespace windup
