#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/world/math.h"

namespace windup {

// OpenAL as a fixed number of channels. A process has one at a time.
class Speakers {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kRecordingRate = 44'100;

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
  // Copies a clip's samples into the sound library now, which its first start would otherwise do. The copy lasts
  // while others hold the clip.
  void Prepare(const std::shared_ptr<const SoundClip>& clip) { BufferOf(clip); }

  // The next stretch of a recorder's sound, as left and right.
  std::vector<Vec2> Record(float seconds);

 private:
  struct Output;
  // The library's copy of a clip's samples. The weak pointer tells a dead clip from a new one at its address.
  struct Buffer {
    std::weak_ptr<const SoundClip> clip;
    unsigned name = 0;
  };

  explicit Speakers(std::unique_ptr<Output> output);
  unsigned BufferOf(const std::shared_ptr<const SoundClip>& clip);
  // Frees the samples of the clips that nobody holds any more, taking them from any channel that still has them.
  void DropUnheard();

  std::unique_ptr<Output> output;
  std::array<unsigned, kChannels> sources{};
  std::array<unsigned, kChannels> attached{};  // the buffer that each channel has, or 0
  std::map<const SoundClip*, Buffer> buffers;
};

}  // namespace windup
