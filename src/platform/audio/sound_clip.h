#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace windup {

// A sound asset: Ogg Vorbis, mono or stereo. It stays compressed until speakers ask for its samples.
class SoundClip {
 public:
  static constexpr std::string_view kExtension = ".ogg";
  // Throws AssetError.
  static std::shared_ptr<const SoundClip> Decode(std::string_view bytes);

  float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }  // seconds
  int Channels() const { return channels; }
  int SampleRate() const { return sampleRate; }
  // Channels interleaved; decompressed anew at every call. A damaged end is silent.
  std::vector<std::int16_t> Samples() const;

  // The samples a stretch at a time, as for a clip too long to hold decompressed.
  class Stream {
   public:
    Stream(std::shared_ptr<const SoundClip> clip, float fromSecond);
    Stream(const Stream&) = delete;
    ~Stream();

    const SoundClip& Clip() const { return *clip; }
    // The next `frames` frames, channels interleaved; fewer at the end, none after it, and, when looping, the start
    // again after the end.
    std::vector<std::int16_t> Next(std::int64_t frames, bool loop);

   private:
    struct Reader;
    std::shared_ptr<const SoundClip> clip;
    std::unique_ptr<Reader> reader;
  };

 private:
  std::string bytes;
  std::int64_t frames = 0;
  int channels = 1;
  int sampleRate = 1;
};

}  // namespace windup
