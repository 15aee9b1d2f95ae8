#pragma once

#include "platform/ui/pointer_target.h"
#include "platform/world/engine.h"

namespace windup {

class CameraController;

// While it is held, its drags turn the third-person camera and not the hero.
class FreeCameraButton : public PointerTarget {
 public:
  void OnStart() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  Ref<CameraController> cameraController;
  float rotationSpeed = 0.6f;  // degrees per canvas unit

 private:
  Vec2 defaultPos{0};  // the anchored position at which it rests
};

}  // namespace windup
