#pragma once

#include <vector>

#include "heroes/character.h"
#include "platform/animation/animator.h"

namespace windup {

// Chooses among a hero's animators by its view and weapon.
class CharacterAnimator : public Component {
 public:
  Animator& InUse() const { return character->FPSMode ? *FPSAnimator : *TPSAnimator; }
  void SwitchWeapon(int weapon) { FPSAnimator = FPSAnimators.at(weapon); }

  std::vector<Ref<Animator>> FPSAnimators;
  Ref<Animator> FPSAnimator;
  Ref<Animator> TPSAnimator;
  Ref<Character> character;
};

}  // namespace windup
