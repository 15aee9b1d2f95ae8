#pragma once

#include "heroes/projectiles/projectile.h"
#include "platform/audio/sound.h"

namespace windup {

class Collider;
class RigidBody;

// The Dovadar's marble: it bounces until it touches a hero or its fuse runs out.
class DovadarNadeController : public Projectile {
 public:
  void OnCreate() override;
  void OnTriggerEnter(Object& other) override;
  void OnContact(const Contact& contact) override;
  void PassThrough(Object& shooter) override;

  Ref<RigidBody> body;
  float force = 0;  // for one physics step
  Ref<Object> nade;
  Ref<Object> explosion;
  Ref<Object> colliderDamage;    // the blast, with `damageManager`
  Ref<Collider> capsule;         // solid
  Ref<Collider> sphereCollider;  // notices heroes
  Sound bounceSound;

 private:
  Routine BurnFuse();
  Routine Explode();

  Ref<Object> thrower;
  float clearOfThrowerAt = 0;
  bool exed = false;
};

}  // namespace windup
