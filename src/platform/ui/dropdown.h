#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "platform/world/signal.h"
#include "platform/world/template.h"

namespace windup {

// One choice out of a list that opens over everything else. The objects of the open list are named by their options.
class Dropdown : public Control {
 public:
  Ref<Text> caption;
  Template listTemplate;    // has a `Rect`, and a `ScrollList` in it
  Template optionTemplate;  // has a `Toggle`, and a `Text` in it
  Signal<int> onChanged;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> newOptions);
  int Value() const { return value; }
  // Clamps it, and raises `onChanged` if it changes.
  void SetValue(int index);

  void OnLateUpdate() override;
  void OnDisable() override { Close(); }

 private:
  void OnTap() override;
  void AddOption(Object& content, int index);
  void Close();
  void Select(int index);

  std::vector<std::string> options;
  int value = 0;
  Ref<Object> overlay;
  Vec2 openedAt{0};
};

}  // namespace windup
