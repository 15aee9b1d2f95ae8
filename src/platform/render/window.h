#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/renderer.h"

namespace windup {

// The game's window, and the way of its events into a runtime.
class Window {
 public:
  // Throws GraphicsError. Without a size it takes one that suits the display.
  Window(const std::string& title, std::optional<glm::ivec2> size);
  ~Window();

  bool HasTouchScreen() const;

  // From now on the runtime gets the window's input, is paused while the app is in the background, and is asked to
  // quit when the window is closed. It must outlive the calls below.
  void Attach(Runtime& runtime);
  void PumpEvents();
  // Carries out what the runtime asks of its `Device`, and shows its frame unless the window cannot be seen.
  FrameStats Present();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts;
};

}  // namespace windup
