#pragma once

#include <memory>

#include "platform/render/window.h"

namespace windup {

// Steps and shows a runtime, no faster than its device's target frame rate, until it is asked to quit. `owner` holds
// the window and the runtime, and is kept for as long as the loop runs: in the browser, whose page owns the loop, that
// is after this has returned.
void RunMainLoop(Window& window, Runtime& runtime, std::shared_ptr<void> owner = nullptr);

}  // namespace windup
