#pragma once

#include <vector>

#include "platform/input/input_event.h"
#include "platform/ui/pointer_target.h"

namespace windup {

class Screen;
class ScrollList;

// Keeps each finger, and the mouse, with the targets that it pressed.
class PointerRouter {
 public:
  explicit PointerRouter(Screen& screen) : screen(screen) {}

  void Handle(const PointerEvent& event);
  void Handle(const WheelEvent& event);
  // Cancels the presses on targets that have been hidden or switched off.
  void ReleaseLostTargets();
  void ReleaseAll();

  // What the free mouse last moved over.
  const Object* Hovered() const { return hovered.Get(); }
  // Whether a pointer holds a target.
  bool IsBusy() const { return !presses.empty(); }

 private:
  struct Press {
    Pointer pointer;
    std::vector<Ref<PointerTarget>> targets;
    Ref<ScrollList> list;  // that takes the pointer over once it has moved far enough
  };

  void Begin(int id, Vec2 position);
  void Move(Press& press, Vec2 position);
  void End(int id, bool cancelled);
  bool IsHeld(const PointerTarget& target) const;
  Press* Find(int id);

  Screen& screen;
  std::vector<Press> presses;
  Ref<Object> hovered;
};

}  // namespace windup
