#pragma once

#include <string>

#include "platform/ui/pointer_target.h"
#include "platform/world/engine.h"

namespace windup {

class Rect;

// The handle by which the player moves its parent, the joystick or the fire button, in the layout editor. The place is
// kept in the preferences.
class CustomControl : public PointerTarget {
 public:
  explicit CustomControl(std::string id) : id(std::move(id)) {}

  void OnCreate() override;
  void OnStart() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;

  // Starts the editing, which either of the other two ends.
  void Custom();
  void Save();
  void Cancel();

 private:
  void StorePlace() const;
  void MoveOnScreen(Vec2 point);
  void FinishEditing();

  std::string id;  // "Move" or "Fire"
  Ref<Rect> thisRect;
  Vec2 ofset{0};  // from the finger to the control
  bool custom = false;
};

}  // namespace windup
