#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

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
  const Runtime::Scope scope(runtime);
  const Device& device = Current<Device>();
  const Clock& clock = runtime.clock;
  window.Attach(runtime);

  FrameMeter meter;
  double lastFrame = clock.Seconds();
  double due = lastFrame;
  while (!device.quitRequested) {
    const double now = clock.Seconds();
    const double elapsed = now - std::exchange(lastFrame, now);
    window.PumpEvents();
    runtime.Step(static_cast<float>(elapsed));
    const FrameStats stats = window.Present();
    if (device.developerKeys) meter.Count(elapsed, stats);

    // A late frame is not made up for.
    due = std::max(due + 1.0 / std::max(device.targetFrameRate, kLowestFrameRate), clock.Seconds());
    std::this_thread::sleep_for(std::chrono::duration<double>(due - clock.Seconds()));
  }
}

}  // namespace windup
