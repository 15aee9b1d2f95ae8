#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/input.h"

union SDL_Event;
struct SDL_Window;

namespace windup {

// Joins a window to an `Input`. The main loop hands it every event, and calls `ApplyRequests` after each frame.
class WindowInput {
 public:
  WindowInput(SDL_Window* window, Input& input);

  void Handle(const SDL_Event& event);
  // Captures or frees the cursor, and shows or hides the on-screen keyboard.
  void ApplyRequests();

 private:
  void HandleKey(const SDL_Event& event);
  void HandleMouseButton(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event, PointerEvent::Phase phase);
  void Paste();
  Vec2 WindowSize() const;
  Vec2 ToFraction(int x, int y) const;

  SDL_Window* window;
  Input& input;
  std::vector<std::int64_t> fingers;  // the system's finger ids, by pointer id
  bool captured = false;
  bool typing = false;
};

}  // namespace windup
