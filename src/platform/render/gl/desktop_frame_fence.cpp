#include "platform/render/gl/frame_fence.h"

#include <utility>

namespace windup::gl {
namespace {

constexpr GLuint64 kLongestWait = 1'000'000'000;  // nanoseconds; a driver that takes longer has gone wrong

}  // namespace

FrameFence::~FrameFence() { glDeleteSync(previous); }

void FrameFence::AwaitPrevious() {
  const GLsync drawing = std::exchange(previous, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  if (!drawing) return;
  glClientWaitSync(drawing, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
  glDeleteSync(drawing);
}

}  // namespace windup::gl
