#include "platform/audio/sound_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <span>

#include "platform/assets/asset_error.h"

namespace windup {
namespace {

constexpr std::int64_t kMostFrames = 48'000 * 600;

// An open Vorbis stream over bytes in memory.
class VorbisReader {
 public:
  explicit VorbisReader(std::string_view bytes) : bytes(bytes) {
    if (ov_open_callbacks(this, &file, nullptr, 0, {Read, Seek, nullptr, Tell}) != 0)
      throw AssetError("it is not Ogg Vorbis");
  }
  VorbisReader(const VorbisReader&) = delete;
  ~VorbisReader() { ov_clear(&file); }

  OggVorbis_File file;

 private:
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    auto& reader = *static_cast<VorbisReader*>(self);
    const std::size_t copied = reader.bytes.copy(static_cast<char*>(into), size * count, reader.position);
    reader.position += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& reader = *static_cast<VorbisReader*>(self);
    const std::int64_t size = std::ssize(reader.bytes);
    const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : size;
    reader.position = std::clamp<std::int64_t>(base + offset, 0, size);
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<VorbisReader*>(self)->position); }

  std::string_view bytes;
  std::size_t position = 0;
};

}  // namespace

std::shared_ptr<const SoundClip> SoundClip::Decode(std::string_view bytes) {
  VorbisReader reader(bytes);
  const vorbis_info& info = *ov_info(&reader.file, -1);
  auto clip = std::make_shared<SoundClip>();
  clip->bytes = bytes;
  clip->frames = ov_pcm_total(&reader.file, -1);
  clip->channels = info.channels;
  clip->sampleRate = static_cast<int>(info.rate);
  if (clip->channels > 2) throw AssetError("it has more than two channels");
  if (clip->frames <= 0 || clip->frames > kMostFrames) throw AssetError("it is empty or far too long");
  return clip;
}

std::vector<std::int16_t> SoundClip::Samples() const {
  VorbisReader reader(bytes);
  std::vector<std::int16_t> samples(frames * channels);
  std::span room(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(std::int16_t));
  while (!room.empty()) {
    constexpr bool kBigEndian = std::endian::native == std::endian::big;
    const long read =
        ov_read(&reader.file, room.data(), static_cast<int>(room.size()), kBigEndian, sizeof(std::int16_t), 1, nullptr);
    if (read <= 0) break;
    room = room.subspan(read);
  }
  return samples;
}

}  // namespace windup
