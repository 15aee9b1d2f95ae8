#pragma once

#include "heroes/character_movement.h"
#include "platform/ui/pointer_target.h"

namespace windup {

// The area in which a drag turns the view.
class RoateCharacterDrag : public PointerTarget {
 public:
  void OnPointerDrag(const Pointer& pointer) override { Aim(pointer); }

  void Aim(const Pointer& pointer) {
    if (characterMovement) characterMovement->Look(pointer.delta);
  }

  Ref<CharacterMovement> characterMovement;
};

}  // namespace windup
