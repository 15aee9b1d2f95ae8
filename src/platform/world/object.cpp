/*
 * Keeps the object tree and what follows from it: which objects are shown, and so which components
 * may be live. The world creates and destroys objects and holds the sibling lists, while Relink
 * changes a parent link and its two lists together. Callers of Relink then set the pose and
 * refresh visibility, in that order, so that hooks find the object in its new place.
 */
#include "platform/world/object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/world/world.h"

namespace windup {

Object& NewObject(std::string name, Vec3 position, Quat rotation) {
  Object& object = World::Current().Create(std::move(name), nullptr);
  object.SetLocalPose(position, rotation);
  return object;
}

void Destroy(Object& object, float delay) { World::Current().Destroy(object, delay); }

void Destroy(Component& component, float delay) { World::Current().Destroy(component, delay); }

Object& Object::AddChild(std::string childName, Vec3 position, Quat rotation) {
  Object& child = World::Current().Create(std::move(childName), this);
  child.SetLocalPose(position, rotation);
  return child;
}

void Object::Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks) {
  component->object = this;
  component->frameHooks = hooks;
  // Introduced only once the object and frame hooks are set, since hooks may use them from here
  // on.
  World::Current().Introduce(*components.emplace_back(std::move(component)));
}

void Object::SetParent(Object* newParent) {
  // Copied before relinking, because the global transform afterwards depends on the new parent.
  const Transform kept = Global();
  Relink(newParent);
  // A kept scale of 2 under a parent of scale 4 becomes 0.5. This direct write does not mark the
  // object as moved; SetPose below does.
  local.scale = parent ? kept.scale / parent->Scale() : kept.scale;
  SetPose(kept.position, kept.rotation);
  RefreshShown();
}

void Object::AttachTo(Object& newParent, Vec3 position, Quat rotation) {
  Relink(&newParent);
  SetLocalPose(position, rotation);
  RefreshShown();
}

void Object::Relink(Object* newParent) {
  if (newParent == parent) return;
  // Thrown before any link changes, so a refused move leaves the tree as it was. IsInside counts
  // the object itself, so it cannot become its own parent either.
  if (newParent && newParent->IsInside(*this)) throw std::logic_error(name + " cannot be its own ancestor");
  World& world = World::Current();
  std::erase(world.ChildrenOf(parent), this);
  parent = newParent;
  world.ChildrenOf(parent).push_back(this);
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = World::Current().ChildrenOf(parent);
  std::erase(siblings, this);
  // The size is taken after the removal: among three siblings, index 5 is clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object* Object::Find(std::string_view wanted) {
  if (name == wanted) return this;
  for (Object* child : children) {
    if (Object* match = child->Find(wanted)) return match;
  }
  return nullptr;
}

Object& Object::Require(std::string_view wanted) {
  if (Object* match = Find(wanted)) return *match;
  throw std::logic_error(fmt::format("{} has no part named {}", name, wanted));
}

void Object::SetActive(bool on) {
  active = on;
  RefreshShown();
}

// The whole tree changes first, so that the hooks see it as it will be.
void Object::RefreshShown() {
  // If this object's own visibility stays the same, so does that of its descendants, as when a
  // child of a hidden parent is switched.
  if (shown == (active && (!parent || parent->shown))) return;
  std::vector<Component*> affected;
  ForEachInTree([&](Object& object) {
    // Parents are visited before children, so the parent's flag is already the new one.
    const bool nowShown = object.active && (!object.parent || object.parent->shown);
    if (std::exchange(object.shown, nowShown) == nowShown) return;
    object.ForEachComponent([&](Component& component) {
      // Routines end before any hook runs, so one that OnDisable of another component starts
      // elsewhere is not stopped by this pass.
      if (!nowShown) component.StopAllRoutines();
      affected.push_back(&component);
    });
  });
  for (Component* component : affected) component->RefreshLiveness();
}

void Object::SetLayerOfTree(Layer newLayer) {
  ForEachInTree([newLayer](Object& object) { object.layer = newLayer; });
}

}  // namespace windup
