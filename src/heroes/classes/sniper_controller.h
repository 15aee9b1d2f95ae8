#pragma once

#include "heroes/character_controller_m.h"

namespace windup {

// A rifle with a scope, and a bow that is drawn while fire is held and shoots when it is released.
class SniperController : public CharacterControllerM {
 public:
  void OnCreate() override;
  void UITouchFireDown() override;
  void UITouchFireUp() override;
  void Fire() override;
  void Shoot() override;
  void _Shoot() override;
  void CeaseFire() override;
  void SwitchWeapon(std::uint8_t index) override;
  // The end of the third-person pose of a shot with the bow.
  void FinishReloadBow();

  Template arrowTemplate;
  float timeShoota = 0;        // seconds that the bow must be drawn
  Ref<Object> originArrowAim;  // what the upper body aims with while it is
  Sound drawSound;

 private:
  bool HoldsBow() const { return currentWeapon == 1; }
  Routine DropScopeBriefly();
  void LooseArrow();
  void LowerBow();
  void RPC_AimBow();
  void RPC_FinishAimBow();
  void RPC_FireBow();
};

}  // namespace windup
