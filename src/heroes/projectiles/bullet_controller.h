#pragma once

#include "heroes/projectiles/projectile.h"

namespace windup {

// A shot that flies straight: a bullet, which carries its damage itself, or a rocket, which hands it to its blast.
class BulletController : public Projectile {
 public:
  void OnCreate() override { Destroy(*object, timeLife); }
  void OnUpdate() override;
  void OnContact(const Contact& contact) override;
  void PassThrough(Object& shooter) override;
  void SpawnMuzzle(Object& shotPoint) override;

  float speed = 0;      // units per second
  float timeLife = 5;   // seconds
  Vec3 offset = kZero;  // added to its direction
  Template muzzleTemplate;
  Template hitTemplate;              // the impact, or a rocket's blast
  Template heroHitTemplate;          // the impact on a hero, where it differs
  float timeVFX = 1;                 // seconds that those two last
  float timeTouchTakeDamage = 0.1f;  // seconds that an impact on a hero lasts
  bool isRocket = false;
  Ref<Object> rocketSmoke;
  float radius = 50;  // a rocket that bursts this near throws its shooter

 private:
  void ShowImpact(const Contact& contact);
  void Explode(const Contact& contact);
  void ThrowShooter(Character& shooter);

  bool collided = false;
};

// Lets a trail linger where it is after its rocket has gone.
void LeaveSmokeBehind(Ref<Object> smoke);
// An effect on the surface that was hit, for so many seconds.
Object& CreateAtContact(const Template& effect, const Contact& contact, float seconds);
// Throws the shooter up if the rocket burst within `radius` of it and not above its head; true if it did.
bool TryRocketJump(Vec3 burst, Character& shooter, float radius);

}  // namespace windup
