#pragma once

#include "heroes/health_controller.h"

namespace windup {

class Building;

// The health of a building: enemies wear it down unless it is being built, and its own Engineer's hits mend it.
class BuildingHealth : public HealthController {
 public:
  void OnCreate() override;
  void SetUp(Character& builder);

  void TouchDamage(float damage, std::uint8_t otherCharacterID, bool nl) override;
  void TakeDamage(float damage, std::uint8_t otherCharacterID, bool nl) override;
  void Death(std::uint8_t killerCharacterID) override;

  Ref<Object> takeDamage;  // the hit box
  Sound repairSound;

 protected:
  // A hit by its own Engineer. Returns whether that did any good.
  virtual bool Mend(float damage) = 0;

 private:
  void Suffer(float damage, const Character& attacker);
  Routine RemoveLater();

  Ref<Building> controller;
};

}  // namespace windup
