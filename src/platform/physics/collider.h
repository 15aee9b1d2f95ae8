#pragma once

#include <memory>
#include <vector>

#include "platform/physics/shape.h"
#include "platform/world/component.h"
#include "platform/world/layer.h"

namespace windup {

class RigidBody;
struct Volume;

// Gives its object a shape in the physics world while it is live; it follows the object's transform and layer:
//   object.Add<Collider>(SphereShape{.radius = 2}, Collider::Kind::Trigger);
//
// A trigger and whatever overlaps it, be that another trigger, hear `OnTriggerEnter` in the first physics step of the
// overlap, `OnTriggerStay` in each later one, and then `OnTriggerExit`. The hooks run on the live components of the
// collider's object and, if it is part of an ancestor's `RigidBody`, on that ancestor's too. A collider that is
// switched off hears no exit, and when it is switched on again everything inside enters anew.
class Collider : public Component {
 public:
  enum class Kind {
    Solid,
    Trigger,
    Scenery,  // a solid part of the map, which costs nothing per step: triggers ignore it unless they ask
  };

  explicit Collider(Shape shape, Kind kind = Kind::Solid);
  ~Collider() override;

  Kind GetKind() const { return kind; }
  bool IsTrigger() const { return kind == Kind::Trigger; }
  const Shape& GetShape() const { return shape; }
  void SetShape(Shape newShape);

  // Lets the two pass through each other unnoticed, for as long as both exist.
  void Ignore(Collider& other);
  // Whether the layer matrix and `Ignore` let the two meet.
  bool Meets(const Collider& other) const;
  // The nearest rigid body on its object or above, or null.
  RigidBody* Body() const;
  // That body is being simulated.
  bool IsSimulated() const;
  // For the physics world.
  const Volume& GetVolume() const { return *volume; }

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  bool noticesScenery = false;  // of a trigger

 private:
  friend class RigidBody;

  bool Ignores(const Collider& other) const;
  void JoinBody(RigidBody* newBody);

  Shape shape;
  Kind kind;
  Ref<RigidBody> body;
  std::vector<Ref<Collider>> ignored;
  std::unique_ptr<Volume> volume;
};

}  // namespace windup
