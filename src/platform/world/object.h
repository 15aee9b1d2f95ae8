#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/component.h"
#include "platform/world/layer.h"

namespace windup {

// A thing in the world: a place in the hierarchy, a transform and components. Made by `NewObject`, `AddChild` or
// `Instantiate`, and ended by `Destroy` or with its scene.
class Object final : public Referable {
 public:
  std::string name;
  std::string tag;

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::FrameHooksOf<T>());
    return added;
  }

  // The first component that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // These three include this object, and hidden objects.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (std::size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> matches;
    ForEachInTree([&](Object& object) {
      object.ForEachComponent([&](Component& component) {
        if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
      });
    });
    return matches;
  }

  template <class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (std::size_t i = 0; i < components.size(); ++i) visit(*components[i]);
  }

  // Hierarchy

  Object& AddChild(std::string childName, Vec3 position = kZero, Quat rotation = kNoRotation);
  Object* Parent() const { return parent; }
  // Keeps its place in the world. Null makes it a root.
  void SetParent(Object* newParent);
  // Takes the given place relative to the new parent.
  void AttachTo(Object& newParent, Vec3 position = kZero, Quat rotation = kNoRotation);
  bool IsInside(const Object& ancestor) const;

  const std::vector<Object*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Object& Child(int index) const { return *children.at(index); }
  void SetSiblingIndex(int index);
  // The first object of that name in this tree, depth first and this one included; null if there is none.
  Object* Find(std::string_view wanted);
  // The same for an object that must be there.
  Object& Require(std::string_view wanted);

  // This object first, then its descendants depth first.
  template <class Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
  }

  // State

  // Its own switch.
  bool IsActive() const { return active; }
  void SetActive(bool on);
  // It and all its ancestors are active.
  bool IsShown() const { return shown; }
  // `Destroy` was called on it; it goes at the end of the frame.
  bool IsDoomed() const { return doomed; }
  // A root that is marked so outlives its scene.
  void SurviveSceneLoads() { survivor = true; }

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }
  void SetLayerOfTree(Layer newLayer);

  // Transform

  Vec3 LocalPosition() const { return local.position; }
  Quat LocalRotation() const { return local.rotation; }
  Vec3 LocalScale() const { return local.scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation);

  Vec3 Position() const { return Global().position; }
  Quat Rotation() const { return Global().rotation; }
  Vec3 Scale() const { return Global().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  Mat4 Matrix() const;

  // The offset and the axis are in world space.
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  void Rotate(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
  void LookAt(Vec3 point, Vec3 up = kUp);

  // Differs from an earlier reading if the object has been moved since, also by an ancestor.
  std::uint32_t PoseVersion() const;
  // Makes its components hear `OnMoved` from now on.
  void ReportMoves() { reportsMoves = true; }

 private:
  friend class World;

  struct Transform {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
  };

  explicit Object(std::string name) : name(std::move(name)) {}

  void Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks);
  void Relink(Object* newParent);
  void RefreshShown();
  void MarkMoved();
  void RefreshGlobal() const;
  const Transform& Global() const {
    if (moved) RefreshGlobal();
    return global;
  }

  Transform local;
  mutable Transform global;
  mutable std::uint32_t poseVersion = 0;
  mutable bool moved = true;
  bool reportsMoves = false;

  Layer layer = kDefaultLayer;
  bool active = true;
  bool shown = true;
  bool doomed = false;
  bool survivor = false;

  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::size_t storageIndex = 0;
};

// A new root object in the current scene.
Object& NewObject(std::string name, Vec3 position = kZero, Quat rotation = kNoRotation);

// At the end of the frame in which the delay, in seconds of game time, runs out.
void Destroy(Object& object, float delay = 0);
void Destroy(Component& component, float delay = 0);

// For optional parts: does nothing if there is no object.
inline void SetActive(Ref<Object> object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace windup
