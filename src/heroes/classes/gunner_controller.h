#pragma once

#include "heroes/classes/brawler_controller.h"

namespace windup {

// A gun with a clip, and fists at half its damage. What the gun fires is the template's `bulletPrefap`.
class GunnerController : public BrawlerController {
 public:
  void StartRun() override;
  void Fire() override;
  void Shoot() override;
  void _Shoot() override;

 protected:
  // The third-person trigger of a replayed shot.
  explicit GunnerController(const char* replayTrigger) : replayTrigger(replayTrigger) {}

 private:
  const char* replayTrigger;
};

// Corks. Its second jump belongs to the movement.
class ScoutController : public GunnerController {
 public:
  ScoutController() : GunnerController("ShootNow") {}
};

// Rockets, and with them the rocket jump.
class SoldierController : public GunnerController {
 public:
  SoldierController() : GunnerController("ShootX") {}
};

// Marbles that bounce and burst.
class DovadarController : public GunnerController {
 public:
  DovadarController() : GunnerController("ShootNow") {}
};

}  // namespace windup
