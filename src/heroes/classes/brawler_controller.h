#pragma once

#include "heroes/character_controller_m.h"

namespace windup {

// A hero whose weapon 1 is a pair of fists or an axe.
class BrawlerController : public CharacterControllerM {
 public:
  void _EndShoot() override;

  Ref<Damage> fistFPS;  // the local player's melee box
  Ref<Damage> fistTPS;  // a bot's

 protected:
  static constexpr int kFists = 1;

  bool HoldsFists() const { return currentWeapon == kFists; }
  // Arms both boxes and takes weapon 0. A robot has no fists.
  void StartWithFists(float amount);
  // The local player's blow, if one is due.
  bool Punch(int variants);
};

}  // namespace windup
