#pragma once

#include "platform/ui/pointer_target.h"
#include "platform/world/engine.h"

namespace windup {

// An area in which a drag turns the model on the stand.
class RotaObject : public PointerTarget {
 public:
  void OnPointerDrag(const Pointer& pointer) override {
    if (baseHero->ChildCount() < 2) return;
    Object& model = baseHero->Child(1);
    const Quat turn = AngleAxis(-speedRota * pointer.delta.x, kUp);
    const Vec3 centre = baseHero->Position();
    model.SetPose(centre + turn * (model.Position() - centre), turn * model.Rotation());
  }

  Ref<Object> baseHero;    // the stand, whose second child is the model
  float speedRota = 0.6f;  // degrees per canvas unit
};

}  // namespace windup
