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

std::string WithPaletteColors(std::string svg, Job& job) {
  for (std::size_t start; (start = svg.find(kColorStart)) != std::string::npos;) {
    const std::size_t name = start + kColorStart.size();
    const std::size_t end = svg.find(')', name);
    if (end == std::string::npos) throw BakeError(job.Source().string() + ": a colour lacks its ')'");
    const Color color = job.Colors().Get(Value{svg.substr(name, end - name), job.Source()});
    const glm::ivec3 bytes = glm::round(glm::clamp(Vec3(color), 0.f, 1.f) * 255.f);
    svg.replace(start, end + 1 - start, fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b));
  }
  return svg;
}

// 0 if the drawing has no such attribute.
float NumberOf(std::string_view attribute, const std::string& svg, const Job& job) {
  const std::string opening = fmt::format("{}=\"", attribute);
  const std::size_t start = svg.find(opening);
  if (start == std::string::npos) return 0;
  const std::size_t number = start + opening.size();
  return Value{svg.substr(number, svg.find('"', number) - number), job.Source()}.Number();
}

Raster Rasterise(const std::string& svg, const Job& job) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(svg.data(), std::ssize(svg)),
                                                                  SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      source ? IMG_LoadSVG_RW(source.get()) : nullptr, SDL_FreeSurface);
  if (!surface || surface->w == 0 || surface->h == 0 || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    throw BakeError(job.Source().string() + ": not a drawing with a size");
  }
  Raster raster{surface->w, surface->h};
  for (int y = 0; y < raster.height; ++y) {
    const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < raster.width; ++x, pixel += 4) {
      raster.colors.push_back(Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f);
    }
  }
  return raster;
}

std::string Encode(const Raster& raster) {
  std::vector<std::uint8_t> rgba;
  for (const Color& color : raster.colors) {
    for (int channel = 0; channel < 4; ++channel) rgba.push_back(std::lround(Clamp01(color[channel]) * 255));
  }
  return Picture(raster.width, raster.height, std::move(rgba)).Encode();
}

}  // namespace

void BakeDrawing(Job& job) {
  const std::string svg = WithPaletteColors(job.Read(job.Source()), job);
  Raster raster = Rasterise(svg, job);
  if (const int blur = NumberOf("data-blur", svg, job); blur > 0) raster = InSoftFocus(raster, blur);
  if (const float outline = NumberOf("data-outline", svg, job); outline > 0) {
    raster = AsSticker(raster, outline, job.Colors().Get("ink"));
  }
  job.Emit(job.Name() + std::string(Picture::kExtension), Encode(raster));
}

}  // namespace windup::bake
