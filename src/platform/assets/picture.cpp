/*
 * Keeps a picture as the bytes of a PNG, as plain RGBA pixels, or as both once a PNG has been
 * unpacked. Decode reads only the size from the header, which makes loading cheap; Pixels unpacks
 * on first use and keeps the result. Encode gives back the PNG it was made from, or packs the
 * pixels if there is none.
 */
#include "platform/assets/picture.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/assets/asset_error.h"

namespace windup {
namespace {

// The length is spelled out because the text holds zero bytes, where a plain literal would end.
// Width and height follow directly after it.
constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr uint32_t kMaxSide = 8192;
constexpr int kPixelSize = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The codec's own start-up on first use is not safe from several threads.
void StartCodec() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

uint32_t BigEndian(std::string_view bytes) {
  uint32_t value = 0;
  // The bytes are taken as unsigned, or those from 128 up could turn negative and spoil the higher
  // bits. The bytes 0, 0, 1, 2 give 258.
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

std::vector<uint8_t> DecodePixels(const std::string& png, int width, int height) {
  StartCodec();
  const size_t rowSize = static_cast<size_t>(width) * kPixelSize;
  // All zeros, so transparent black. Every failure below returns this, which means callers get a
  // buffer of the promised size and no exception.
  std::vector<uint8_t> rgba(rowSize * height);
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1), SDL_FreeSurface);
  if (!loaded) return rgba;
  const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface || surface->w != width || surface->h != height) return rgba;
  for (int y = 0; y < height; ++y) {
    // Copied row by row, since a surface's rows may be padded: pitch can be larger than rowSize.
    std::memcpy(&rgba[y * rowSize], static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, rowSize);
  }
  return rgba;
}

}  // namespace

Picture::Picture(int width, int height, std::vector<uint8_t> rgba)
    : width(width), height(height), rgba(std::move(rgba)) {}

std::shared_ptr<const Picture> Picture::Decode(std::string_view bytes) {
  if (bytes.size() < kSignature.size() + 8 || !bytes.starts_with(kSignature)) throw AssetError("not a PNG file");
  const uint32_t width = BigEndian(bytes.substr(kSignature.size(), 4));
  const uint32_t height = BigEndian(bytes.substr(kSignature.size() + 4, 4));
  // The limit also keeps the later arithmetic in range: 8192 * 8192 * 4 is 268,435,456 bytes,
  // which fits an int.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) throw AssetError("unusable picture size");
  auto picture = std::make_shared<Picture>(width, height, std::vector<uint8_t>());
  picture->png = bytes;
  return picture;
}

std::span<const uint8_t> Picture::Pixels() const {
  // Several threads may ask at once: one unpacks while the others wait. The PNG stays, so this
  // test keeps its answer.
  if (!png.empty()) std::call_once(decoded, [this] { rgba = DecodePixels(png, width, height); });
  return rgba;
}

// Unpacks afresh and does not fill the cache, so a picture that is only copied does not hold its
// pixels as well.
std::vector<uint8_t> Picture::CopyPixels() const { return png.empty() ? rgba : DecodePixels(png, width, height); }

std::string Picture::Encode() const {
  if (!png.empty()) return png;
  StartCodec();
  // The surface borrows the pixels instead of copying them, so it must not outlive rgba.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, kPixelSize * 8,
                                                           width * kPixelSize, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  constexpr size_t kHeaderRoom = 1024;
  // The stream writes into this fixed memory and cannot grow, so the room is set generously; if it
  // were too little, saving would fail and throw below.
  std::string bytes(rgba.size() * 2 + kHeaderRoom, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the stream open, because its position afterwards tells how many bytes were
  // written.
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) throw AssetError(std::string("cannot encode a picture: ") + SDL_GetError());
  return bytes;
}

}  // namespace windup
