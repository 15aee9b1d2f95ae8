#pragma once

#include <functional>

namespace windup {

// Steps and shows one frame; false once the game is to end.
using FrameStep = std::function<bool()>;

// Runs the game's frames. On the desktop they run here, each no sooner than `framesPerSecond()` allows, and this
// returns after the last. In the browser the page owns the loop: it runs one frame each time it is drawn, and this
// returns at once, keeping `frame`, and so whatever it holds, for as long as the page lives.
void RunFrames(FrameStep frame, const std::function<int()>& framesPerSecond);

}  // namespace windup
