#pragma once

#include <string>

#include "heroes/character.h"
#include "platform/audio/sound.h"

namespace windup {

// The figures of one gun, as a template's data.
struct WeaponStat {
  std::string ID;
  std::string weaponName;
  float reloadTime = 1;  // seconds
  int magazin = 30;
  int totalMagazin = 120;
  int ammoPerShot = 1;
  int rpm = 80;
  int dmg = 25;
};

// A gun that a template may hand to a figure. It fires nothing by itself.
class Weapon : public Component {
 public:
  virtual void Attack() {}
  virtual void FinishAttack() {}

  Ref<Character> ower;
  WeaponStat weaponStat;
  Sound shootSound;
};

}  // namespace windup
