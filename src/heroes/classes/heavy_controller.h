#pragma once

#include "heroes/classes/brawler_controller.h"

namespace windup {

// A gun that spins up and then streams peas until its clip is empty, and fists. The other clients are told only that
// fire is held, and show the stream from the attack animation's events.
class HeavyController : public BrawlerController {
 public:
  void StartRun() override;
  void UITouchFireDown() override;
  void UITouchFireUp() override;
  void Fire() override;
  void _Shoot() override;
  void StartFire() override;
  void FinishFire() override;
  void CeaseFire() override { ReleaseHeldFire(); }

  std::vector<Ref<Object>> shotPointsFPS;  // used in turn
  Sound spin;
  Sound end;

 protected:
  Routine TouchFire() override;
  void PunchInThirdPerson();
  void ShootFromNext(const std::vector<Ref<Object>>& muzzles, bool hurts);
};

}  // namespace windup
