#pragma once

#include <memory>

#include "platform/assets/picture.h"
#include "platform/render/renderer.h"

namespace windup {

// Draws runtimes into pictures, with no display: for tests, tools and benchmarks. There is one for the whole process,
// on one thread, and it cannot be used beside a `Window`.
class Offscreen {
 public:
  // Throws GraphicsError.
  static Offscreen& Get();

  // Returns when the frame is finished.
  FrameStats Draw(Runtime& runtime, glm::ivec2 size);
  // The frame that was drawn last.
  std::shared_ptr<const Picture> Read() const;

  void WarmUp(int qualityLevel, glm::ivec2 size);

 private:
  struct Parts;

  Offscreen();

  Parts& parts;
};

}  // namespace windup
