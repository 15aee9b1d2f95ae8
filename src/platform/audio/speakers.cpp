#include "platform/audio/speakers.h"

#include "platform/audio/speakers_output.h"
#include "platform/world/log.h"

namespace windup {

std::unique_ptr<Speakers::Output> Speakers::Output::On(ALCdevice* device, const ALCint* attributes) {
  auto output = std::make_unique<Output>();
  output->device = device;
  if (device) output->context = alcCreateContext(device, attributes);
  if (output->context && alcMakeContextCurrent(output->context)) return output;
  Log::Info("No sound device: playing without sound");
  return nullptr;
}

Speakers::Output::~Output() {
  alcMakeContextCurrent(nullptr);
  if (context) alcDestroyContext(context);
  if (device) alcCloseDevice(device);
}

Speakers::Speakers(std::unique_ptr<Output> output) : output(std::move(output)) {
  alDistanceModel(AL_NONE);
  alGenSources(kChannels, sources.data());
}

Speakers::~Speakers() {
  alDeleteSources(kChannels, sources.data());
  for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
}

void Speakers::Start(int channel, const std::shared_ptr<const SoundClip>& clip, float fromSecond, bool loop,
                     Setting setting) {
  const ALuint source = sources.at(channel);
  alSourceStop(source);
  const unsigned buffer = BufferOf(clip);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  attached.at(channel) = buffer;
  alSourcei(source, AL_LOOPING, loop);
  alSourcef(source, AL_SEC_OFFSET, fromSecond);
  Adjust(channel, setting);
  alSourcePlay(source);
}

void Speakers::Adjust(int channel, Setting setting) {
  const ALuint source = sources.at(channel);
  alSourcef(source, AL_GAIN, setting.gain);
  alSourcef(source, AL_PITCH, setting.pitch);
  // OpenAL's listener stays at the origin, and looks down its negative z.
  alSource3f(source, AL_POSITION, setting.direction.x, setting.direction.y, -setting.direction.z);
}

void Speakers::Silence(int channel) {
  alSourcef(sources.at(channel), AL_GAIN, 0);
  alSourcei(sources.at(channel), AL_LOOPING, false);
}

void Speakers::SetPaused(bool paused) {
  for (const ALuint source : sources) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(source);
    if (!paused && state == AL_PAUSED) alSourcePlay(source);
  }
}

unsigned Speakers::BufferOf(const std::shared_ptr<const SoundClip>& clip) {
  if (const auto found = buffers.find(clip.get()); found != buffers.end() && !found->second.clip.expired()) {
    return found->second.name;
  }
  // Before the new samples come, so that the old and the new are not held at once.
  DropUnheard();
  Buffer& buffer = buffers[clip.get()];
  buffer.clip = clip;
  const std::vector<std::int16_t> samples = clip->Samples();
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
  return buffer.name;
}

void Speakers::DropUnheard() {
  std::erase_if(buffers, [this](const auto& entry) {
    const Buffer& buffer = entry.second;
    if (!buffer.clip.expired()) return false;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (attached[channel] != buffer.name) continue;
      alSourceStop(sources[channel]);
      alSourcei(sources[channel], AL_BUFFER, 0);
      attached[channel] = 0;
    }
    alDeleteBuffers(1, &buffer.name);
    return true;
  });
}

}  // namespace windup
