#include "app/main_loop.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/world/device.h"

namespace windup {
namespace {

constexpr int kLowestFrameRate = 10;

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

}  // namespace

void RunMainLoop(Window& window, Runtime& runtime) {
  window.Attach(runtime);
  FrameMeter meter;
  double lastFrame = runtime.clock.Seconds();
  host::RunFrames([&] {
    const Runtime::Scope scope(runtime);
    const Device& device = Current<Device>();
    const double now = runtime.clock.Seconds();
    const double elapsed = now - std::exchange(lastFrame, now);
    window.PumpEvents();
    runtime.Step(static_cast<float>(elapsed));
    const FrameStats stats = window.Present();
    if (device.developerKeys) meter.Count(elapsed, stats);
    return host::FrameOutcome{!device.quitRequested, std::max(device.targetFrameRate, kLowestFrameRate)};
  });
}

}  // namespace windup
