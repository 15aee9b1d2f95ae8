#pragma once

#include "platform/render/window.h"

namespace windup {

// Steps and shows a runtime, no faster than its device's target frame rate, until it is asked to quit. In a browser
// it does not return: the page runs the frames from then on.
void RunMainLoop(Window& window, Runtime& runtime);

}  // namespace windup
