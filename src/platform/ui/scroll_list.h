#pragma once

#include "platform/ui/pointer_target.h"
#include "platform/ui/rect.h"

namespace windup {

// A window on a longer child, moved by drag and wheel; it glides on after a flick. The content hangs from the top left
// corner, and the list's own `Rect` clips it.
class ScrollList : public PointerTarget {
 public:
  Ref<Rect> content;
  bool horizontal = false;
  Color barColor{0};  // of the bar that shows the place in a long list

  // Canvas units from the start.
  float Offset() const;
  void SetOffset(float offset);
  void ScrollToEnd() { SetOffset(kUnbounded); }
  // Scrolls just far enough to show an object of the content.
  void Reveal(const Object& item);
  // How far it can scroll.
  float Range() const;
  // The part of a movement on the screen that scrolls it forward.
  float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }

  void Wheel(float steps);
  void Halt() { speed = 0; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool YieldsToScrolling() const override { return false; }
  void OnLateUpdate() override;
  void Paint(Painter& painter) override;

 private:
  void MoveTo(float offset);

  bool dragging = false;
  float dragged = 0;  // in this frame
  float speed = 0;    // canvas units per second
};

}  // namespace windup
