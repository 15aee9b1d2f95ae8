#pragma once

#include "heroes/character_controller_m.h"

namespace windup {

// A wrench that also repairs and upgrades, and a shotgun.
class EngineerController : public CharacterControllerM {
 public:
  void StartRun() override;
  void Fire() override;
  void Shoot() override;
  void _Shoot() override;
  void _EndShoot() override;

  Ref<Damage> damageManager;     // the third-person wrench
  Ref<Damage> damageManagerFPS;  // the first-person wrench
  Template bullet2;              // the shotgun's

 private:
  bool HoldsWrench() const { return currentWeapon == 0; }
};

}  // namespace windup
