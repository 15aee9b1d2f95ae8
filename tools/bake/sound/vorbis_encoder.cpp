/*
 * Encodes a track into an Ogg Vorbis file held in memory. Samples go from the analysis state
 * through blocks and packets into the Ogg stream, whose finished pages are appended to one string.
 * The constructor writes the headers, so audio can follow at once, and an empty write at the end
 * closes the stream.
 */
#include "bake/sound/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "bake/text/statement.h"

namespace windup::bake {
namespace {

constexpr float kQuality = 0.7f;
// Samples of each channel handed over at a time.
constexpr std::size_t kChunk = 4096;

class Encoder {
 public:
  explicit Encoder(long channels) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kSampleRate, kQuality) != 0)
      throw BakeError("Vorbis refuses the format");
    vorbis_analysis_init(&analysis, &info);
    vorbis_block_init(&analysis, &block);
    ogg_stream_init(&stream, 1);
    WriteHeaders();
  }
  // The libvorbis states point at one another, so a copy would refer to the members of its source.
  Encoder(const Encoder&) = delete;

  // Clears in the reverse order of setting up, with info last because the analysis state refers to
  // it.
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&analysis);
    vorbis_info_clear(&info);
  }

  // A count of 0 ends the stream.
  void Write(const Track& track, std::size_t start, std::size_t count) {
    float** buffers = vorbis_analysis_buffer(&analysis, static_cast<int>(count));
    for (const Wave& wave : track) std::copy_n(wave.data() + start, count, *buffers++);
    vorbis_analysis_wrote(&analysis, static_cast<int>(count));
    while (vorbis_analysis_blockout(&analysis, &block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block, &packet);
      ogg_stream_packetin(&stream, &packet);
    }
    // Takes full pages only; a part-filled one waits for more packets or for the end of the
    // stream.
    TakePages(ogg_stream_pageout);
  }

  std::string bytes;

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Flushing ends the page after the headers, since Vorbis wants audio to begin on a fresh one.
    TakePages(ogg_stream_flush);
    vorbis_comment_clear(&comment);
  }

  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream, &page) != 0;) {
      // A page points into the stream's own memory, so its bytes are copied before the next call.
      bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
      bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  vorbis_info info;
  vorbis_dsp_state analysis;
  vorbis_block block;
  ogg_stream_state stream;
};

}  // namespace

std::string EncodeVorbis(const Track& track) {
  Encoder encoder(std::ssize(track));
  // The first channel gives the length for the whole track, so the others must be as long.
  const std::size_t length = track.front().size();
  for (std::size_t start = 0; start < length; start += kChunk)
    encoder.Write(track, start, std::min(kChunk, length - start));
  encoder.Write(track, 0, 0);
  return std::move(encoder.bytes);
}

}  // namespace windup::bake
