#pragma once

#include "heroes/character.h"
#include "heroes/damage.h"
#include "platform/world/engine.h"

namespace windup {

// Something that a hero or a sentry fires. Every client has a copy; only the one that is armed hurts.
class Projectile : public Component {
 public:
  void Arm(Character& owner, float amount) { damageManager->Arm(owner, amount); }
  // Keeps it from hitting the one that fired it on its way out.
  virtual void PassThrough(Object& /*shooter*/) {}
  // A flash that follows the muzzle, if its template has one.
  virtual void SpawnMuzzle(Object& /*shotPoint*/) {}

  Ref<Damage> damageManager;
};

}  // namespace windup
