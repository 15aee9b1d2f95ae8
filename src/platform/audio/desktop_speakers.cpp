#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cmath>

#include "platform/audio/speakers_output.h"

namespace windup {
namespace {

// When many sounds peak together the mix is turned down for a moment rather than clipped, whatever the machine's
// settings say.
constexpr ALCint kLimited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};

}  // namespace

std::unique_ptr<Speakers> Speakers::Open() {
  auto output = Output::On(alcOpenDevice(nullptr), kLimited);
  return std::unique_ptr<Speakers>(output ? new Speakers(std::move(output)) : nullptr);
}

std::unique_ptr<Speakers> Speakers::OpenRecorder() {
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kRecordingRate,
                                ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
  auto output = Output::On(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
  return std::unique_ptr<Speakers>(output ? new Speakers(std::move(output)) : nullptr);
}

std::vector<Vec2> Speakers::Record(float seconds) {
  std::vector<Vec2> frames(std::lround(seconds * kRecordingRate));
  alcRenderSamplesSOFT(output->device, frames.data(), static_cast<ALCsizei>(frames.size()));
  return frames;
}

}  // namespace windup
