#include "platform/render/gl/frame_fence.h"

namespace windup::gl {

// The page's animation frames keep the browser's drawing in step with the game, and WebGL waits on no fence: there is
// nothing to await.
void FrameFence::AwaitPrevious() {}

}  // namespace windup::gl
