#pragma once

#include "platform/world/engine.h"

namespace windup {

class Character;

// Whose shot something is. No hit box reads it.
class BulletInfor : public Component {
 public:
  void Init(float amount, Ref<Character> owner) {
    damage = amount;
    character = owner;
    isMine = true;
  }

  bool isMine = false;
  float damage = 0;
  Ref<Character> character;
};

// A shot that sticks where it hits until its time is up.
class BulletController2 : public Component {
 public:
  void OnCreate() override { Destroy(*object, timeLife); }
  void OnUpdate() override { object->Translate(object->Forward() * speed * Time::Delta()); }
  void OnContact(const Contact& contact) override;

  float speed = 0;     // units per second
  float timeLife = 5;  // seconds
  float timeVFX = 1;   // seconds
  Template hitTemplate;
  Ref<BulletInfor> bulletInfor;

 protected:
  virtual void OnCollision(const Contact& contact);

 private:
  bool collided = false;
};

// Its rocket, which throws the shooter and never hurts it.
class RoketBullet : public BulletController2 {
 public:
  Ref<Object> rocketSmoke;
  float radius = 0;

 protected:
  void OnCollision(const Contact& contact) override;
};

}  // namespace windup
