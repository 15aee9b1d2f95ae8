#include "platform/render/gl/frame_fence.h"

namespace windup::gl {

// A page never blocks on the driver: WebGL forbids waiting for a fence, and the browser itself draws at most one frame
// per animation frame.
FrameFence::~FrameFence() { glDeleteSync(previous); }

void FrameFence::AwaitPrevious() {}

}  // namespace windup::gl
