/*
 * Keeps the display over a head parallel to the screen and can swap its health bar for a name.
 */
#include "heroes/ui_on_health_controller.h"

#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace windup {

void UIOnHealthController::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  // Looking along the camera's forward, not at the camera, keeps it from slanting near the
  // screen's edges.
  if (camera && uiLook) uiLook->LookAt(uiLook->Position() + camera->object->Forward());
}

void UIOnHealthController::ShowName(const std::string& name) {
  txtName->text = name;
  fillHealth->object->Parent()->SetActive(false);
  txtName->object->SetActive(true);
}

}  // namespace windup
