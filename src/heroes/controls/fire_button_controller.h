#pragma once

#include "platform/ui/control.h"
#include "platform/world/engine.h"

namespace windup {

class GUIController;

// Fires while it is held. It follows the finger and turns the view with it, so that one thumb aims and fires.
class FireButtonController : public Control {
 public:
  void OnStart() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  Ref<GUIController> gUIController;
  Vec2 defaultPos{0};  // the anchored position at which it rests
};

}  // namespace windup
