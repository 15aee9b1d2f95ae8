#pragma once

#include "platform/ui/pointer_target.h"
#include "platform/world/engine.h"

namespace windup {

// The area in which a drag swings the third-person camera round the hero.
class CameraOverviewRotate : public PointerTarget {
 public:
  void OnEnable() override { Reset(); }
  void OnPointerDrag(const Pointer& pointer) override { Turn(pointer.delta.x); }

  void Reset() { offset->SetLocalRotation(kNoRotation); }
  void Turn(float drag) { offset->Rotate(kUp, drag * speedRota); }

  Ref<Object> offset;      // the camera's pivot
  float speedRota = 0.4f;  // degrees per canvas unit
};

}  // namespace windup
