#pragma once

#include "platform/render/window.h"

namespace windup {

// Steps and shows a runtime, no faster than its device's target frame rate, until it is asked to quit.
void RunMainLoop(Window& window, Runtime& runtime);

}  // namespace windup
