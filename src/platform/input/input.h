#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/world/system.h"

namespace windup {

// The keyboard and the mouse as they stand this frame: `Current<Input>().WasPressed(Key::Space)`. The window, or a
// test, pushes events, which take effect in the next frame. Pointers and text reach the game through the canvas.
class Input : public System {
 public:
  void Push(InputEvent event) { waiting.push_back(std::move(event)); }
  void ReadInput() override;

  // Keys that go down while the player types into a field count for none of these.
  bool IsHeld(Key key) const { return held[Index(key)]; }
  bool WasPressed(Key key) const { return pressed[Index(key)]; }
  bool WasReleased(Key key) const { return released[Index(key)]; }

  // "Horizontal" and "Vertical", each -1, 0 or 1, from WASD and the arrow keys.
  Vec2 MoveAxes() const;
  // Pixels since the last frame, y up.
  Vec2 MouseDelta() const { return mouseDelta; }
  // "Mouse X" and "Mouse Y": the same in tenths.
  Vec2 MouseAxes() const { return mouseDelta * 0.1f; }
  float WheelSteps() const { return wheelSteps; }
  // This frame's events in their order.
  const std::vector<InputEvent>& Events() const { return events; }

  // A captured cursor is hidden and held in the window. It presses no controls.
  bool cursorCaptured = false;
  bool cursorVisible = true;

  // Where text is being typed, in a pointer's coordinates. It brings up the on-screen keyboard.
  struct TypingArea {
    Vec2 min, max;
  };
  std::optional<TypingArea> typing;

 private:
  using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

  void Apply(const KeyEvent& event);

  std::vector<InputEvent> waiting;
  std::vector<InputEvent> events;
  Keys held, pressed, released;
  Vec2 mouseDelta{0};
  float wheelSteps = 0;
};

}  // namespace windup
