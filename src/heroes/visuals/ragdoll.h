#pragma once

#include <vector>

#include "platform/world/engine.h"

namespace windup {

class Animator;
class Collider;
class RigidBody;
class TPSLookAt;

// Hands a dead hero's limbs over to the physics, and takes them back at the respawn.
class Ragdoll : public Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;

  // `force` is the direction of the throw.
  void isRagdoll(bool isragdoll, Vec3 force);

  bool isMainCharacter = false;  // the player drives it: it only stops its animation, and no limb falls
  Ref<Collider> mainCollider;
  Ref<TPSLookAt> tPSLookAt;
  Ref<Animator> animator;
  std::vector<Ref<Collider>> col;  // the limbs

 private:
  struct Limb {
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Vec3 restPosition;
    Quat restRotation;
  };

  void Throw(Vec3 force);
  void Gather();
  Routine Freeze();

  std::vector<Limb> limbs;
  RoutineHandle freezing;
  bool tookMainCollider = false;
};

}  // namespace windup
