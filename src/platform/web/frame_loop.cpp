#include "platform/world/frame_loop.h"

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <exception>

namespace windup {
namespace {

FrameStep& PageFrame() {
  static FrameStep frame;
  return frame;
}

void RunPageFrame() {
  bool goOn = false;
  try {
    goOn = PageFrame()();
  } catch (const std::exception& error) {
    fmt::print(stderr, "windup: {}\n", error.what());
  }
  if (!goOn) emscripten_cancel_main_loop();
}

}  // namespace

// One frame each time the page is drawn: the display's rate, whatever the game would aim for.
void RunFrames(FrameStep frame, const std::function<int()>&) {
  PageFrame() = std::move(frame);
  emscripten_set_main_loop(RunPageFrame, 0, false);
}

}  // namespace windup
