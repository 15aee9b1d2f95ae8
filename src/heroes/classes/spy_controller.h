#pragma once

#include <utility>
#include <vector>

#include "heroes/character_controller_m.h"
#include "platform/render/materials.h"

namespace windup {

class MeshRenderer;

// A knife, a revolver, and a cloak that hides the Spy from bots and sentries until it runs out or the Spy is hit.
class SpyController : public CharacterControllerM {
 public:
  void StartRun() override;
  void Fire() override;
  void Shoot() override;
  void _Shoot() override;
  void _EndShoot() override;
  void SwitchWeapon(std::uint8_t index) override;
  void Ultimate() override;
  void FinishUltimate() override;
  // The cloak as the other clients are told of it.
  void SpyTPSUltimate(bool state);

  Ref<Damage> damageManager;   // the third-person knife
  Ref<Damage> damageFPS;       // the first-person knife
  Template bullet2;            // the revolver's
  Materials throwMaterials;    // the cloak, as the Spy's own player sees it
  Materials botThrowMaterial;  // and as everyone else does
  Template cloakEffect;
  Sound cloakSound;
  Sound uncloakSound;

  bool ultimated = false;  // cloaked

 private:
  bool HoldsKnife() const { return currentWeapon == 0; }
  void SetCloak(bool on);
  void WearCloak();
  void TakeOffCloak();
  Routine CloakTimer();
  Routine CloakTimerOnceOwned();

  std::vector<std::pair<Ref<MeshRenderer>, Materials>> defaultMaterials;
  RoutineHandle cloakTimer;
  bool hadShadow = false;
};

}  // namespace windup
