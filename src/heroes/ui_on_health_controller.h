#pragma once

#include <string>

#include "platform/world/engine.h"

namespace windup {

class Image;
class Text;

// The display over a head.
class UIOnHealthController : public Component {
 public:
  void OnLateUpdate() override;
  // In place of the health bar.
  void ShowName(const std::string& name);

  Ref<Object> uiLook;     // turned to face the screen
  Ref<Image> fillHealth;  // its parent is the whole bar
  Ref<Text> txtName;
};

}  // namespace windup
