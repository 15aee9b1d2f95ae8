#pragma once

#include "heroes/character_controller_m.h"

namespace windup {

class Beam;

// A beam that locks onto a teammate in front and heals it while fire is held, and a pin gun. Bots use only the gun.
class MedicController : public CharacterControllerM {
 public:
  void StartRun() override;
  void UITouchFireDown() override;
  void UITouchFireUp() override;
  void Fire() override;
  void Shoot() override {}
  void _Shoot() override;
  void _EndShoot() override;
  void StartFire() override;
  void FinishFire() override;
  void CeaseFire() override;

  // The beam as the other clients are told of it.
  void SetBeamTPSState(bool state);
  void SetBeamTarget(std::uint8_t characterID);

  Template bullet2;
  Ref<Beam> beamEffect;  // in first person
  Ref<Beam> beamEffectTPS;

  Ref<Character> target;

 private:
  bool HoldsBeam() const { return currentWeapon == 0; }
  void FireGun();
  void Heal();
  bool CanHeal(const Character& other, float range) const;
  void GetTarget();
  bool CheckTarget();
  void AnnounceTarget(std::uint8_t playerID);
  void PointBeam(Beam& beam, bool locked) const;
  Routine FollowTarget();

  std::optional<std::uint8_t> currTarget;  // the last one announced
  RoutineHandle beamLoop;
};

}  // namespace windup
