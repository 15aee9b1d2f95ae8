#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace windup {

// An immutable image: 8-bit RGBA with straight alpha, top row first. A picture read from a PNG knows its size at once
// and decodes its pixels when they are first asked for, so a run that draws nothing never pays for them.
class Picture {
 public:
  static constexpr std::string_view kExtension = ".png";
  static std::shared_ptr<const Picture> Decode(std::string_view bytes);

  Picture(int width, int height, std::vector<uint8_t> rgba);

  int Width() const { return width; }
  int Height() const { return height; }
  // Width x height x 4 bytes; all zero when the file turns out to be damaged.
  std::span<const uint8_t> Pixels() const;
  // The same pixels, as the caller's own copy. Those of a PNG are decoded afresh and not kept, so that what the GPU or
  // an atlas holds is not held twice.
  std::vector<uint8_t> CopyPixels() const;
  // The picture as a PNG file.
  std::string Encode() const;

 private:
  int width;
  int height;
  std::string png;
  mutable std::once_flag decoded;
  mutable std::vector<uint8_t> rgba;
};

}  // namespace windup
