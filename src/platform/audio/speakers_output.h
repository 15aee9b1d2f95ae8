#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>

#include "platform/audio/speakers.h"

namespace windup {

// An OpenAL device with its current context. The desktop's and the browser's devices open differently.
struct Speakers::Output {
  // Null, with a log line, if the device is, or gives no context.
  static std::unique_ptr<Output> On(ALCdevice* device, const ALCint* attributes);
  ~Output();

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

}  // namespace windup
