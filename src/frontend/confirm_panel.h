#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The notice and question dialog. It is reused: each `Create` replaces the last one's words and action.
class ConfirmPanel : public Component {
 public:
  // Without an icon the last one stays; without a label the button shows `textConfirm`.
  void Create(std::string content, Sprite avt = {}, Callback<> _callBack = {}, std::string _textConfirm = "");
  void Confirm();
  void Close();

  Ref<Text> txtContent;
  Ref<Text> txtConfirm;
  Ref<Image> imgAvt;
  std::string textConfirm = "Yes";

 private:
  Callback<> callBack;
};

}  // namespace windup
