/*
 * Reads Ogg Vorbis from memory through vorbisfile. Decode opens the bytes to check them and to
 * note length, channels and rate, but keeps them compressed. Samples and each Stream open a reader
 * of their own, so they do not disturb each other's place. A reader only views the bytes, so the
 * clip must outlive it; a Stream holds its clip for that reason.
 */
#include "platform/audio/sound_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <span>

#include "platform/assets/asset_error.h"

namespace windup {
namespace {

// 28.8 million frames, ten minutes at 48 kHz; this also bounds what Samples allocates, to about
// 115 MB in stereo.
constexpr std::int64_t kMostFrames = 48'000 * 600;

// An open Vorbis stream over bytes in memory.
class VorbisReader {
 public:
  explicit VorbisReader(std::string_view bytes) : bytes(bytes) {
    // The callbacks get this object's address, so it must not be copied. There is nothing to
    // close, hence the null.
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
    // Kept within the bytes, because `copy` in Read throws when its position is past the end.
    reader.position = std::clamp<std::int64_t>(base + offset, 0, size);
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<VorbisReader*>(self)->position); }

  std::string_view bytes;
  std::size_t position = 0;
};

// Fills the span from the reader, as far as the stream goes; returns how many bytes that took.
std::size_t ReadInto(OggVorbis_File& file, std::span<char> room) {
  std::size_t filled = 0;
  while (filled < room.size()) {
    constexpr bool kBigEndian = std::endian::native == std::endian::big;
    const std::span<char> rest = room.subspan(filled);
    const long read =
        ov_read(&file, rest.data(), static_cast<int>(rest.size()), kBigEndian, sizeof(std::int16_t), 1, nullptr);
    // One call gives only a small piece, hence the loop. 0 is the end and a negative value an
    // error; both keep what came before.
    if (read <= 0) break;
    filled += static_cast<std::size_t>(read);
  }
  return filled;
}

std::span<char> BytesOf(std::vector<std::int16_t>& samples) {
  return {reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(std::int16_t)};
}

}  // namespace

std::shared_ptr<const SoundClip> SoundClip::Decode(std::string_view bytes) {
  VorbisReader reader(bytes);
  const vorbis_info& info = *ov_info(&reader.file, -1);
  auto clip = std::make_shared<SoundClip>();
  clip->bytes = bytes;
  // A failure comes back negative, and the check on the length below turns it down.
  clip->frames = ov_pcm_total(&reader.file, -1);
  clip->channels = info.channels;
  clip->sampleRate = static_cast<int>(info.rate);
  if (clip->channels > 2) throw AssetError("it has more than two channels");
  if (clip->frames <= 0 || clip->frames > kMostFrames) throw AssetError("it is empty or far too long");
  return clip;
}

std::vector<std::int16_t> SoundClip::Samples() const {
  VorbisReader reader(bytes);
  // Zeroed at full length, so whatever cannot be decoded stays silent.
  std::vector<std::int16_t> samples(frames * channels);
  ReadInto(reader.file, BytesOf(samples));
  return samples;
}

struct SoundClip::Stream::Reader : VorbisReader {
  using VorbisReader::VorbisReader;
};

// The reader needs `this->clip`, as the parameter of the same name has been moved from. Members
// are destroyed in reverse order, so the reader goes before the clip it views.
SoundClip::Stream::Stream(std::shared_ptr<const SoundClip> clip, float fromSecond)
    : clip(std::move(clip)), reader(std::make_unique<Reader>(this->clip->bytes)) {
  const auto first = static_cast<std::int64_t>(fromSecond * static_cast<float>(this->clip->sampleRate));
  // Held to the last frame, since a seek past the end fails and would leave the stream at its
  // start.
  if (first > 0) ov_pcm_seek(&reader->file, std::min(first, this->clip->frames - 1));
}

// Defined here because the unique_ptr needs the complete Reader to delete it.
SoundClip::Stream::~Stream() = default;

std::vector<std::int16_t> SoundClip::Stream::Next(std::int64_t frames, bool loop) {
  std::vector<std::int16_t> samples(frames * clip->channels);
  std::size_t filled = ReadInto(reader->file, BytesOf(samples));
  if (loop && filled < BytesOf(samples).size()) {
    // With 0.3 seconds left, a one-second stretch takes the other 0.7 from the start. It wraps
    // once a call, which is enough for a clip no shorter than the stretch.
    ov_pcm_seek(&reader->file, 0);
    filled += ReadInto(reader->file, BytesOf(samples).subspan(filled));
  }
  // Cut to what was read, so that an empty result tells the caller the clip has ended.
  samples.resize(filled / sizeof(std::int16_t));
  return samples;
}

}  // namespace windup
