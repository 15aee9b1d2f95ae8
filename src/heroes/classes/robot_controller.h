#pragma once

#include "heroes/character_controller_m.h"

namespace windup {

// A robot has one gun, which its `BotGun` fires.
class RobotController : public CharacterControllerM {
 public:
  using CharacterControllerM::_Shoot;
  void _Shoot(int gunPoint);
};

}  // namespace windup
