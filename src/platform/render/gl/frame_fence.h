#pragma once

#include <GLES3/gl3.h>

namespace windup::gl {

// Keeps the driver at most one frame behind. A software driver takes a frame's triangles in at once and draws them on
// other threads; if nobody waits, frames queue up there without end, each with all of its triangles.
class FrameFence {
 public:
  FrameFence() = default;
  FrameFence(const FrameFence&) = delete;
  ~FrameFence();

  // After a frame's last command: waits until the frame before it is drawn.
  void AwaitPrevious();

 private:
  [[maybe_unused]] GLsync previous = nullptr;  // a browser paces its frames itself, and needs none
};

}  // namespace windup::gl
