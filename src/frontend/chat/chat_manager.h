#pragma once

#include <string>

#include "platform/realtime/net_view.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The chat of a room or a match. In a match a line goes to the own team, or to everybody if it begins with "*".
class ChatManager : public Component {
 public:
  static constexpr int kMaxLength = 80;  // characters of a line

  void OnCreate() override;
  void OnUpdate() override;

  // Shows the `composer`, and gives it the keyboard.
  void Compose();
  void OnsubmisMess(std::string content);
  void ShowMess(const std::string& name, const std::string& content);

  Ref<NetView> netView;
  Ref<InputField> inputMess;
  Ref<Object> composer;  // optional: holds the field, and is shown only while the player types
  Template chatItem;
  Ref<Object> allChat;  // the lines, oldest first
  Sound lineSound;

 private:
  void RPC_NewMess(const std::string& claimedName, const std::string& content, int team, const Caller& caller);
};

}  // namespace windup
