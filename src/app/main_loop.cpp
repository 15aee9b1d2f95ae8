#include "app/main_loop.h"

#include <algorithm>

#include "platform/world/device.h"
#include "platform/world/frame_loop.h"

namespace windup {
namespace {

// Logs how the frames have gone, every few seconds.
class FrameMeter {
 public:
  void Count(double seconds, const FrameStats& stats) {
    ++frames;
    total += seconds;
    longest = std::max(longest, seconds);
    if (total < kPeriod) return;
    Log::Info("{:.1f} frames a second, the longest {:.0f} ms; {} triangles in {} draw calls", frames / total,
              longest * 1000, stats.triangles, stats.drawCalls);
    *this = {};
  }

 private:
  static constexpr double kPeriod = 5;  // seconds

  int frames = 0;
  double total = 0;
  double longest = 0;
};

// One frame of a game at a time: its events, its step by the time since the last, and its picture.
class GameFrame {
 public:
  GameFrame(Window& window, Runtime& runtime, std::shared_ptr<void> owner)
      : window(window), runtime(runtime), owner(std::move(owner)), lastFrame(runtime.clock.Seconds()) {}

  // False once the game is asked to quit.
  bool operator()() {
    const Runtime::Scope scope(runtime);
    const Device& device = Current<Device>();
    const double now = runtime.clock.Seconds();
    const double elapsed = now - std::exchange(lastFrame, now);
    window.PumpEvents();
    runtime.Step(static_cast<float>(elapsed));
    const FrameStats stats = window.Present();
    if (device.developerKeys) meter.Count(elapsed, stats);
    return !device.quitRequested;
  }

 private:
  Window& window;
  Runtime& runtime;
  std::shared_ptr<void> owner;
  FrameMeter meter;
  double lastFrame;
};

}  // namespace

void RunMainLoop(Window& window, Runtime& runtime, std::shared_ptr<void> owner) {
  const Runtime::Scope scope(runtime);
  window.Attach(runtime);
  RunFrames(GameFrame(window, runtime, std::move(owner)), [&runtime] { return runtime.Get<Device>().targetFrameRate; });
}

}  // namespace windup
