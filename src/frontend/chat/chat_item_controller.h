#pragma once

#include <string_view>

#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// One line of the chat. It fades and removes itself.
class ChatItemController : public Component {
 public:
  void Init(std::string_view name, std::string_view content) {
    txtContent->text = fmt::format("{} : {}", name, content);
    removalTime = Time::Now() + kLifetime;
    Destroy(*object, kLifetime);
  }

  void OnUpdate() override { fader->opacity = Clamp01((removalTime - Time::Now()) / kFadeTime); }

  Ref<Text> txtContent;
  Ref<ControlGroup> fader;

 private:
  static constexpr float kLifetime = 8;     // seconds
  static constexpr float kFadeTime = 0.5f;  // the last of them

  float removalTime = 0;
};

}  // namespace windup
