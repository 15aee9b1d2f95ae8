/*
 * Holding the button frees the third-person rig from its target's rotation, and drags move the
 * button and turn the rig; on release the button returns to the place recorded at start and the
 * rig follows its target again.
 */
#include "heroes/cameras/free_camera_button.h"

#include "heroes/cameras/camera_controller.h"
#include "platform/ui/rect.h"

namespace windup {

void FreeCameraButton::OnStart() { defaultPos = object->Get<Rect>()->position; }

void FreeCameraButton::OnPointerDown(const Pointer&) { cameraController->freeCamera = true; }

void FreeCameraButton::OnPointerDrag(const Pointer& pointer) {
  object->Get<Rect>()->SetScreenPosition(pointer.position);
  Object& rig = *cameraController->object;
  rig.Rotate(rig.Up(), rotationSpeed * pointer.delta.x);
}

void FreeCameraButton::OnPointerUp(const Pointer&) {
  cameraController->freeCamera = false;
  object->Get<Rect>()->position = defaultPos;
}

}  // namespace windup
