#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/world/math.h"

namespace windup {

// OpenAL as a fixed number of channels. A process has one at a time. A clip as long as music is streamed: only the
// next few seconds of it are decompressed at any time.
class Speakers {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kRecordingRate = 44'100;
  static constexpr float kLongestWhole = 8;  // seconds of a clip that is not streamed

  struct Setting {
    float gain = 1;
    float pitch = 1;
    Vec3 direction = kForward;  // in the listener's space
  };

  // Null, with a log line, if the machine has no sound.
  static std::unique_ptr<Speakers> Open();
  // Speakers that play only into `Record`.
  static std::unique_ptr<Speakers> OpenRecorder();
  ~Speakers();

  void Start(int channel, const std::shared_ptr<const SoundClip>& clip, float fromSecond, bool loop, Setting setting);
  void Adjust(int channel, Setting setting);
  // Fades out within a few milliseconds, as a cut would click.
  void Silence(int channel);
  void SetPaused(bool paused);
  // Decompresses the next stretches of the streamed clips, in good time; every frame.
  void Refill();
  // Copies a clip's samples into the sound library now, which its first start would otherwise do. The copy lasts
  // while others hold the clip. A streamed clip needs none.
  void Prepare(const std::shared_ptr<const SoundClip>& clip) {
    if (clip->Length() <= kLongestWhole) BufferOf(clip);
  }

  // The next stretch of a recorder's sound, as left and right.
  std::vector<Vec2> Record(float seconds);

 private:
  struct Output;
  // The library's copy of a clip's samples. The weak pointer tells a dead clip from a new one at its address.
  struct Buffer {
    std::weak_ptr<const SoundClip> clip;
    unsigned name = 0;
  };

  // A channel's streamed clip, with the buffers that take turns in its queue.
  struct Stream {
    static constexpr int kBuffers = 3;
    static constexpr float kSecondsABuffer = 1;

    SoundClip::Stream samples;
    bool loop;
    bool silenced = false;  // what is queued plays out, unheard, and no more
    std::array<unsigned, kBuffers> buffers{};
  };

  explicit Speakers(std::unique_ptr<Output> output);
  void StartStream(int channel, const std::shared_ptr<const SoundClip>& clip, float fromSecond, bool loop);
  // Puts the stream's next stretch in the buffer and queues it; false at the end.
  bool Queue(int channel, unsigned buffer);
  void EndStream(int channel);
  unsigned BufferOf(const std::shared_ptr<const SoundClip>& clip);
  // Frees the samples of the clips that nobody holds any more, taking them from any channel that still has them.
  void DropUnheard();

  std::unique_ptr<Output> output;
  std::array<unsigned, kChannels> sources{};
  std::array<unsigned, kChannels> attached{};  // the buffer that each channel has, or 0
  std::array<std::unique_ptr<Stream>, kChannels> streams;
  std::map<const SoundClip*, Buffer> buffers;
};

}  // namespace windup
