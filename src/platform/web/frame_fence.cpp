#include "platform/render/gl/frame_fence.h"

namespace windup::gl {

// The page hands a frame to the browser when its callback returns and gets the next callback once the browser has
// shown it, so frames cannot queue up; WebGL would refuse a wait for the driver anyway.
FrameFence::~FrameFence() = default;

void FrameFence::AwaitPrevious() {}

}  // namespace windup::gl
