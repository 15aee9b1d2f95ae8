#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/world/object.h"

namespace windup {

// A figure that is flung backward, and falls dead where it first hits something.
class CharacterDropController : public Component {
 public:
  static constexpr float kPush = 10000;
  static constexpr float kLifetime = 5;  // seconds

  void OnStart() override {
    mBody->AddForce(-object->Forward() * kPush);
    Destroy(*object, kLifetime);
  }

  void OnContact(const Contact&) override {
    if (std::exchange(death, true)) return;
    mBody->useGravity = true;
    animator->SetInteger("DeathType", 0);
    animator->SetTrigger("Death");
  }

  Ref<Animator> animator;
  Ref<RigidBody> mBody;
  bool death = false;
};

}  // namespace windup
