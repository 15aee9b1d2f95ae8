#include "platform/world/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace windup {
namespace {

using Moment = std::chrono::steady_clock::time_point;
using std::chrono::duration;

// Also keeps a rate of zero or less out of the division.
constexpr int kLowestFrameRate = 10;

}  // namespace

void RunFrames(FrameStep frame, const std::function<int()>& framesPerSecond) {
  Moment due = std::chrono::steady_clock::now();
  while (frame()) {
    // A late frame is not made up for.
    const auto period = std::chrono::duration_cast<Moment::duration>(
        duration<double>(1.0 / std::max(framesPerSecond(), kLowestFrameRate)));
    // At 60 frames per second, a frame due at 100 ms that ends at 120 moves the due time to 120,
    // not 116.7, so no burst of short frames follows.
    due = std::max(due + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace windup
