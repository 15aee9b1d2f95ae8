#include "platform/audio/speakers_output.h"

namespace windup {

// The browser's OpenAL plays through Web Audio, which takes no context attributes of its own: the limiter is the
// page's to give, not the device's.
std::unique_ptr<Speakers> Speakers::Open() {
  auto output = Output::On(alcOpenDevice(nullptr), nullptr);
  return std::unique_ptr<Speakers>(output ? new Speakers(std::move(output)) : nullptr);
}

// Web Audio renders only to the page's speakers.
std::unique_ptr<Speakers> Speakers::OpenRecorder() { return nullptr; }

// No recorder opens in the browser, so nothing is ever asked of one.
std::vector<Vec2> Speakers::Record(float) { return {}; }

}  // namespace windup
