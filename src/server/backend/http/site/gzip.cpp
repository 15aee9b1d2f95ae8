/*
 * Compresses a whole buffer in memory with one deflate call and returns a complete gzip stream, or
 * throws.
 */
#include "server/backend/http/site/gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace windup::server {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // the largest window, with gzip's header and trailer
constexpr int kMemoryLevel = 8;

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    throw std::runtime_error("Cannot start zlib");
  // deflateBound gives the most that the output can take, so one call with Z_FINISH has room to
  // reach the end of the stream.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  // The buffer is cut to what was written. The result is judged only after deflateEnd, so that
  // zlib's memory is freed on failure too.
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("zlib could not compress");
  return packed;
}

}  // namespace windup::server
