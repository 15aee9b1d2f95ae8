#pragma once

#include <string>
#include <variant>

#include "platform/world/math.h"

namespace windup {

// Keys by their place on the keyboard, and the mouse's buttons.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control, Alt,
  MouseLeft, MouseRight, MouseMiddle,
  Count
};
// clang-format on

// For 1 to 9.
constexpr Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1); }

// A held key repeats its `down` event.
struct KeyEvent {
  Key key;
  bool down;
};

// A finger, or the free mouse with its left button.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  static constexpr int kMouse = -1;

  int id;
  Phase phase;
  Vec2 position;  // (0, 0) is the window's bottom left corner and (1, 1) its top right
};

struct MouseMoveEvent {
  Vec2 delta;  // pixels, y up
};

struct WheelEvent {
  Vec2 position;  // as a pointer's
  float steps;    // positive away from the player
};

struct TextEvent {
  std::string text;  // UTF-8
};

// The window lost the focus: every key and pointer lets go.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, PointerEvent, MouseMoveEvent, WheelEvent, TextEvent, FocusLostEvent>;

}  // namespace windup
