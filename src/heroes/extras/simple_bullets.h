#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/world/object.h"

namespace windup {

// Goes at its first contact, or when its time is up.
class Bullet : public Component {
 public:
  void OnCreate() override { Destroy(*object, lifeTime); }
  void OnContact(const Contact&) override { Destroy(*object); }

  float lifeTime = 3;  // seconds
};

// Slides sideways for a moment.
class Bullet2DController : public Component {
 public:
  static constexpr float kLifetime = 1.1f;  // seconds

  void OnCreate() override { Destroy(*object, kLifetime); }
  void OnUpdate() override { object->Translate(object->Rotation() * object->Right() * speed); }

  float speed = 0;  // units per frame
};

// Starts its rigid body off forward.
class BulletMovement : public Component {
 public:
  void OnCreate() override {
    rb->velocity += object->Forward() * force;
    Destroy(*object, timeLife);
  }

  Ref<RigidBody> rb;
  float force = 0;     // units per second
  float timeLife = 0;  // seconds
};

}  // namespace windup
