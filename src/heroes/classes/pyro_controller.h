#pragma once

#include "heroes/classes/brawler_controller.h"

namespace windup {

// Bellows whose flame hurts at every physics step while fire is held, and an axe.
class PyroController : public BrawlerController {
 public:
  void StartRun() override;
  void UITouchFireDown() override;
  void UITouchFireUp() override;
  void Fire() override;
  void Shoot() override;
  void _Shoot() override;
  void _EndShoot() override;
  void StartFire() override;
  void FinishFire() override;
  void CeaseFire() override { ReleaseHeldFire(); }

  Ref<Damage> bulletFPS;  // the first-person flame
  Ref<Damage> bulletTPS;  // the third-person flame

 private:
  void EndFire();
  void SetFlame(Damage& flame, bool on);
};

}  // namespace windup
