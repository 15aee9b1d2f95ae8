#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace windup {

// One line of text that the player types. Tab goes to the next field of its canvas. Enter taps `submitButton` and
// raises `onSubmit`; in a field without that button it also goes on to the next field.
class InputField : public Control {
 public:
  Ref<Text> label;
  Ref<Object> placeholder;  // shown while it is empty
  Ref<Object> focusMark;    // shown while it is being typed into
  Ref<Button> submitButton;
  bool masked = false;
  bool digitsOnly = false;
  int maxLength = 200;  // characters that can be typed
  Signal<const std::string&> onChanged;
  Signal<const std::string&> onSubmit;

  std::string Value() const;
  // Raises `onChanged` if it changes.
  void SetValue(std::string_view text);

  void Focus();
  void Blur();
  bool IsFocused() const;
  void Type(std::string_view text);
  void Press(Key key, bool shift);

  void OnCreate() override { Show(); }
  void OnDisable() override { Blur(); }
  void OnPointerUp(const Pointer& pointer) override;

 private:
  void OnTap() override { Focus(); }
  void Change(std::u32string newCharacters, int newCaret);
  void Submit();
  void FocusNeighbour(int step);
  void Show();

  std::u32string characters;
  int caret = 0;
};

}  // namespace windup
