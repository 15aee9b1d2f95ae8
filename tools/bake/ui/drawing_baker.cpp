/*
 * Turns an SVG drawing into a picture by editing its text first and its pixels afterwards. Palette
 * colours and the wanted size are written into the SVG, SDL_image rasterises it, and then the blur
 * and the outline that the drawing asks for are applied to the raster. The attributes are found by
 * plain text search, not by an XML parser, so they must be written with double quotes and no space
 * around the equals sign.
 */
#include "bake/ui/drawing_baker.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

#include "bake/ui/soft_focus.h"
#include "bake/ui/sticker.h"
#include "platform/assets/picture.h"

namespace windup::bake {
namespace {

constexpr std::string_view kColorStart = "var(--";

// 0 if the drawing has no such attribute.
float NumberOf(std::string_view attribute, const std::string& svg, const Job& job) {
  // The first match in the whole text counts, wherever it stands.
  const std::string opening = fmt::format("{}=\"", attribute);
  const std::size_t start = svg.find(opening);
  if (start == std::string::npos) return 0;
  const std::size_t number = start + opening.size();
  return Value{svg.substr(number, svg.find('"', number) - number), job.Source()}.Number();
}

// Where the number of one of the root's attributes begins and ends.
std::pair<std::size_t, std::size_t> RootNumber(const std::string& svg, std::string_view attribute, const Job& job) {
  const std::size_t root = svg.find("<svg");
  // The leading space keeps `stroke-width` from passing for `width`, and the root's closing
  // bracket keeps out the width of a shape further on. A failed search gives npos, which is larger
  // than any position and so throws as well.
  const std::size_t start = svg.find(fmt::format(" {}=\"", attribute), root);
  if (root == std::string::npos || start > svg.find('>', root)) {
    throw BakeError(fmt::format("{}: the drawing declares no {}", job.Source().string(), attribute));
  }
  // The 3 are the space, the equals sign and the opening quote around the name.
  const std::size_t number = start + attribute.size() + 3;
  return {number, svg.find('"', number)};
}

float RootValue(const std::string& svg, std::string_view attribute, const Job& job) {
  const auto [start, end] = RootNumber(svg, attribute, job);
  return Value{svg.substr(start, end - start), job.Source()}.Number();
}

// Multiplies the width and height that the root declares; its view box keeps the drawing's own units.
std::string Scaled(std::string svg, float scale, const Job& job) {
  for (const std::string_view attribute : {"width", "height"}) {
    const long size = std::lround(RootValue(svg, attribute, job) * scale);
    // Looked up anew for each attribute, because replacing the width may shift the height.
    const auto [start, end] = RootNumber(svg, attribute, job);
    svg.replace(start, end - start, fmt::format("{}", size));
  }
  return svg;
}

Raster Rasterise(const std::string& svg, const Job& job) {
  // The stream only points into `svg`, which must outlive it. Loading does not close the stream,
  // so its own pointer does.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(svg.data(), std::ssize(svg)),
                                                                  SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      source ? IMG_LoadSVG_RW(source.get()) : nullptr, SDL_FreeSurface);
  // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, which the loop
  // below relies on.
  if (!surface || surface->w == 0 || surface->h == 0 || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    throw BakeError(job.Source().string() + ": not a drawing with a size");
  }
  Raster raster{surface->w, surface->h};
  for (int y = 0; y < raster.height; ++y) {
    // Rows are found by pitch, since they may be padded beyond width * 4 bytes.
    const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < raster.width; ++x, pixel += 4) {
      raster.colors.push_back(Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f);
    }
  }
  return raster;
}

}  // namespace

std::string EncodePng(const Raster& raster) {
  std::vector<std::uint8_t> rgba;
  for (const Color& color : raster.colors) {
    // Clamped first, because a value outside 0 to 1 would wrap round in a byte.
    for (int channel = 0; channel < 4; ++channel) rgba.push_back(std::lround(Clamp01(color[channel]) * 255));
  }
  return Picture(raster.width, raster.height, std::move(rgba)).Encode();
}

std::string WithPaletteColors(std::string text, Job& job) {
  // Searching from the start each time still ends, as each round swaps one placeholder for text
  // that holds none. A colour of (1, 0.2, 0) becomes #ff3300; its alpha is dropped.
  for (std::size_t start; (start = text.find(kColorStart)) != std::string::npos;) {
    const std::size_t name = start + kColorStart.size();
    const std::size_t end = text.find(')', name);
    if (end == std::string::npos) throw BakeError(job.Source().string() + ": a colour lacks its ')'");
    const Color color = job.Colors().Get(Value{text.substr(name, end - name), job.Source()});
    const glm::ivec3 bytes = glm::round(glm::clamp(Vec3(color), 0.f, 1.f) * 255.f);
    text.replace(start, end + 1 - start, fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b));
  }
  return text;
}

Raster PaintDrawing(Job& job, const std::filesystem::path& path, std::optional<int> width) {
  std::string svg = WithPaletteColors(job.Read(path), job);
  float scale = 1;
  if (width) {
    // The vector drawing is enlarged before it is rasterised, so its edges stay sharp. The data
    // attributes keep their declared numbers and are multiplied by the scale below: at 0.5, an
    // outline of 8 becomes 4 pixels.
    scale = *width / RootValue(svg, "width", job);
    svg = Scaled(std::move(svg), scale, job);
  }
  Raster raster = Rasterise(svg, job);
  // Truncated to whole pixels, so a scaled blur below 1 does nothing. It comes before the outline,
  // which therefore stays crisp.
  if (const int blur = static_cast<int>(NumberOf("data-blur", svg, job) * scale); blur > 0) {
    raster = InSoftFocus(raster, blur);
  }
  if (const float outline = NumberOf("data-outline", svg, job) * scale; outline > 0) {
    raster = AsSticker(raster, outline, job.Colors().Get("ink"));
  }
  return raster;
}

void BakeDrawing(Job& job) {
  job.Emit(job.Name() + std::string(Picture::kExtension), EncodePng(PaintDrawing(job, job.Source())));
}

}  // namespace windup::bake
