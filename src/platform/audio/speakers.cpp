/*
 * Plays clips through OpenAL, with one source to a channel. A short clip is decompressed whole
 * into a buffer that all its channels share and later starts reuse; one longer than kLongestWhole
 * gets a Stream with three buffers of its own. Refill keeps those queues supplied, so a stream
 * falls silent if it is not called in time. Shared buffers whose clip has died are not freed at
 * once, but when the next new clip needs a buffer.
 */
#include "platform/audio/speakers.h"

#include "platform/audio/speakers_output.h"
#include "platform/world/log.h"

namespace windup {
namespace {

void Fill(unsigned buffer, const SoundClip& clip, const std::vector<std::int16_t>& samples) {
  // OpenAL copies the samples, so the vector may go right after this.
  alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.SampleRate());
}

}  // namespace

std::unique_ptr<Speakers::Output> Speakers::Output::On(ALCdevice* device, const ALCint* attributes) {
  auto output = std::make_unique<Output>();
  output->device = device;
  if (device) output->context = alcCreateContext(device, attributes);
  // On failure `output` is destroyed on the way out, which closes a device that gave no context.
  if (output->context && alcMakeContextCurrent(output->context)) return output;
  Log::Info("No sound device: playing without sound");
  return nullptr;
}

Speakers::Output::~Output() {
  // A context must not be current when it is destroyed, and the device can close only after its
  // context has gone.
  alcMakeContextCurrent(nullptr);
  if (context) alcDestroyContext(context);
  if (device) alcCloseDevice(device);
}

Speakers::Speakers(std::unique_ptr<Output> output) : output(std::move(output)) {
  // The gain that comes in already allows for distance, so OpenAL must not weaken it again; a
  // position only gives the direction.
  alDistanceModel(AL_NONE);
  alGenSources(kChannels, sources.data());
}

Speakers::~Speakers() {
  // Buffers can be deleted only when no source holds them, so the streams end and the sources go
  // first. The context is still there, as `output` is destroyed after this body.
  for (int channel = 0; channel < kChannels; ++channel) EndStream(channel);
  alDeleteSources(kChannels, sources.data());
  for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
}

void Speakers::Start(int channel, const std::shared_ptr<const SoundClip>& clip, float fromSecond, bool loop,
                     Setting setting) {
  const ALuint source = sources.at(channel);
  // OpenAL refuses to change the buffer of a source that is playing or paused.
  alSourceStop(source);
  EndStream(channel);
  attached.at(channel) = 0;
  if (clip->Length() > kLongestWhole) {
    StartStream(channel, clip, fromSecond, loop);
  } else {
    const unsigned buffer = BufferOf(clip);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    attached[channel] = buffer;
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_SEC_OFFSET, fromSecond);
  }
  // Set before playing, so that the first samples already have the right gain and direction.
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
  // The source plays on unheard, and without looping a whole clip comes to its end by itself.
  alSourcei(sources.at(channel), AL_LOOPING, false);
  if (streams.at(channel)) streams[channel]->silenced = true;
}

void Speakers::SetPaused(bool paused) {
  for (const ALuint source : sources) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // The state is checked both ways because playing a source that had stopped would start its
    // sound over.
    if (paused && state == AL_PLAYING) alSourcePause(source);
    if (!paused && state == AL_PAUSED) alSourcePlay(source);
  }
}

void Speakers::Refill() {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!streams[channel]) continue;
    const ALuint source = sources[channel];
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    // Each played buffer is refilled and goes to the back of the queue. One that gets no samples
    // stays out of it, but remains in the stream's list until EndStream deletes it.
    for (; played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      Queue(channel, buffer);
    }
    // A frame long enough to play the whole queue stops the source, which then goes on from where it was.
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    // Once the clip is over nothing is queued, so the source stays stopped; a paused one is not in
    // this state and stays paused.
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);
  }
}

void Speakers::StartStream(int channel, const std::shared_ptr<const SoundClip>& clip, float fromSecond, bool loop) {
  // The stream does the looping as it decodes. OpenAL's own would repeat the queue and never
  // report a buffer as played.
  alSourcei(sources[channel], AL_LOOPING, false);
  streams[channel].reset(new Stream{SoundClip::Stream(clip, fromSecond), loop});
  Stream& stream = *streams[channel];
  alGenBuffers(Stream::kBuffers, stream.buffers.data());
  for (const unsigned buffer : stream.buffers) Queue(channel, buffer);
}

bool Speakers::Queue(int channel, unsigned buffer) {
  Stream& stream = *streams[channel];
  if (stream.silenced) return false;
  const SoundClip& clip = stream.samples.Clip();
  // One second of sound: 44,100 frames for a clip at 44,100 Hz, whatever the pitch it is played
  // at.
  const auto frames = static_cast<std::int64_t>(Stream::kSecondsABuffer * static_cast<float>(clip.SampleRate()));
  const std::vector<std::int16_t> samples = stream.samples.Next(frames, stream.loop);
  if (samples.empty()) return false;
  Fill(buffer, clip, samples);
  alSourceQueueBuffers(sources[channel], 1, &buffer);
  return true;
}

// The source gives back its queue once it is stopped.
void Speakers::EndStream(int channel) {
  if (!streams[channel]) return;
  alSourceStop(sources[channel]);
  alSourcei(sources[channel], AL_BUFFER, 0);
  // This deletes all three, also those no longer queued; it works only after the source has let go
  // of them.
  alDeleteBuffers(Stream::kBuffers, streams[channel]->buffers.data());
  streams[channel].reset();
}

unsigned Speakers::BufferOf(const std::shared_ptr<const SoundClip>& clip) {
  if (const auto found = buffers.find(clip.get()); found != buffers.end() && !found->second.clip.expired()) {
    return found->second.name;
  }
  // Before the new samples come, so that the old and the new are not held at once.
  DropUnheard();
  // This makes a new entry: if a dead clip had left one at this address, DropUnheard has just
  // erased it.
  Buffer& buffer = buffers[clip.get()];
  buffer.clip = clip;
  alGenBuffers(1, &buffer.name);
  Fill(buffer.name, *clip, clip->Samples());
  return buffer.name;
}

void Speakers::DropUnheard() {
  std::erase_if(buffers, [this](const auto& entry) {
    const Buffer& buffer = entry.second;
    if (!buffer.clip.expired()) return false;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (attached[channel] != buffer.name) continue;
      // OpenAL does not delete a buffer that a source still holds, and does not detach one from a
      // source that is playing.
      alSourceStop(sources[channel]);
      alSourcei(sources[channel], AL_BUFFER, 0);
      attached[channel] = 0;
    }
    alDeleteBuffers(1, &buffer.name);
    return true;
  });
}

}  // namespace windup
