#pragma once

#include "platform/world/object.h"

namespace windup {

class Character;

// On everything that hurts: projectiles, blasts, melee boxes and flames. One without an owner is for the eye only.
class Damage : public Component {
 public:
  void Arm(Ref<Character> owner, float amount) {
    character = owner;
    damage = amount;
  }

  Ref<Character> character;  // whose client decides the hit
  float damage = 0;          // per hit; of a flame, per physics step
  bool canFix = false;       // the Engineer's wrench
};

}  // namespace windup
