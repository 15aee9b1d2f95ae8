#pragma once

#include "heroes/classes/heavy_controller.h"
#include "heroes/hero.h"

namespace windup {

// A Heavy for bots alone: it announces every shot, makes no sound and never runs dry.
class HeavyBotController : public HeavyController {
 public:
  void _Shoot() override {
    if (character->IsMine()) character->characterRPC_Functions->SendShoot();
    HoldsFists() ? PunchInThirdPerson() : ShootFromNext(shootPoints, character->IsMine());
  }
};

}  // namespace windup
