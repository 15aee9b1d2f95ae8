#pragma once

#include <memory>

#include "platform/render/frame_stats.h"
#include "platform/world/runtime.h"

namespace windup {

// Where a frame goes. It needs a depth buffer.
struct Surface {
  glm::ivec2 size;           // pixels
  unsigned framebuffer = 0;  // 0 is the window
};

// Draws runtimes with OpenGL ES 3.0. It needs a current context for all its life: see `Window` and `Offscreen`.
class Renderer {
 public:
  // Throws GraphicsError.
  Renderer();
  ~Renderer();

  // The main camera's view, and the canvases over it.
  FrameStats Draw(Runtime& runtime, const Surface& surface);

  // Drivers finish a shader only when it first draws. This draws with all of a quality level's, so that the first
  // shot or cloak of a match brings no hitch. It scribbles on the surface.
  void WarmUp(int qualityLevel, const Surface& surface);

 private:
  struct Painters;

  std::unique_ptr<Painters> painters;
};

}  // namespace windup
