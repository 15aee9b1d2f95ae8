/*
 * Paints the key drawing onto a square of sky for each icon in the header, and writes the PNGs
 * together with a web app manifest. For each icon a tile is built, the key is rasterised anew at
 * that icon's size and laid over the middle, and the result is encoded. One Job supplies both the
 * palette and the drawing. The touch icon is written too, but the manifest lists only kAppIcons.
 */
#include "bake/ui/app_icons.h"

#include <nlohmann/json.hpp>

#include "bake/ui/drawing_baker.h"
#include "platform/assets/files.h"

namespace windup::bake {
namespace {

constexpr std::string_view kKey = "ui/icons/gold_key.svg";
constexpr float kCornerShare = 0.22f;  // of the side, for an icon that keeps its own shape
constexpr float kGlow = 0.55f;         // how far the sky at the middle lightens towards snow

// How much of a pixel a square of `side` pixels with corners of `radius` covers.
float TileCoverage(int x, int y, int side, float radius) {
  // Folds the four quarters into one and measures from the centre of the corner's arc. Inside the
  // straight edges the distance is negative: with a radius of 0, pixel (0, 0) lies 0.5 inside the
  // edge and so is covered in full.
  const Vec2 fromCorner = glm::abs(Vec2(x + 0.5f, y + 0.5f) - side / 2.f) - (side / 2.f - radius);
  const float outside = glm::length(glm::max(fromCorner, 0.f)) + std::min(std::max(fromCorner.x, fromCorner.y), 0.f);
  return Clamp01(0.5f - (outside - radius));
}

Raster Sky(Job& job, const AppIcon& icon) {
  const Vec3 sky = job.Colors().Get("sky");
  const Vec3 glow = glm::mix(sky, Vec3(job.Colors().Get("snow")), kGlow);
  // A side of 192 gives a radius of 42.24 pixels; any other purpose keeps its square corners.
  const float radius = icon.purpose == "any" ? icon.side * kCornerShare : 0;
  Raster tile{icon.side, icon.side};
  for (int y = 0; y < icon.side; ++y) {
    for (int x = 0; x < icon.side; ++x) {
      // Runs from 0 in the middle to 1 in the corners, which lie sqrt(0.5) of a side away.
      const float out = glm::length(Vec2(x, y) / float(icon.side) - 0.5f) / glm::sqrt(0.5f);
      tile.colors.emplace_back(glm::mix(glow, sky, glm::smoothstep(0.f, 1.f, out)),
                               TileCoverage(x, y, icon.side, radius));
    }
  }
  return tile;
}

// Straight alpha over straight alpha, `top` centred.
void PaintOver(Raster& bottom, const Raster& top) {
  // `top` must fit within `bottom` both ways, since the index below is not checked against its
  // bounds.
  const glm::ivec2 offset = (glm::ivec2(bottom.width, bottom.height) - glm::ivec2(top.width, top.height)) / 2;
  for (int y = 0; y < top.height; ++y) {
    for (int x = 0; x < top.width; ++x) {
      Color& under = bottom.colors[(y + offset.y) * bottom.width + x + offset.x];
      const Color over = top.At(x, y);
      const float alpha = over.a + under.a * (1 - over.a);
      // Both are clear here, and the division below would be by zero.
      if (alpha <= 0) continue;
      under = Color((Vec3(over) * over.a + Vec3(under) * under.a * (1 - over.a)) / alpha, alpha);
    }
  }
}

void WriteIcon(Job& job, const AppIcon& icon, const std::filesystem::path& folder) {
  Raster picture = Sky(job, icon);
  // For a side of 192 and a share of 0.68 the key is 131 pixels wide, from 130.56.
  PaintOver(picture, PaintDrawing(job, kKey, std::lround(icon.side * icon.keyShare)));
  WriteFile(folder / icon.fileName, EncodePng(picture));
}

std::string Manifest(Job& job) {
  nlohmann::json icons = nlohmann::json::array();
  for (const AppIcon& icon : kAppIcons) {
    icons.push_back({{"src", icon.fileName},
                     {"sizes", fmt::format("{0}x{0}", icon.side)},
                     {"type", "image/png"},
                     {"purpose", icon.purpose}});
  }
  const std::string sky = WithPaletteColors("var(--sky)", job);
  const nlohmann::json manifest = {{"name", "Windup"},
                                   {"short_name", "Windup"},
                                   {"description", "Wind-up toys fight over an empty house on a sunny afternoon."},
                                   {"start_url", "/"},
                                   {"scope", "/"},
                                   {"display", "fullscreen"},
                                   {"orientation", "landscape"},
                                   {"background_color", sky},
                                   {"theme_color", sky},
                                   {"icons", icons}};
  return manifest.dump(2) + "\n";
}

}  // namespace

void WriteAppIcons(const std::filesystem::path& sources, const std::filesystem::path& folder) {
  Job job(sources, kKey);
  std::filesystem::create_directories(folder);
  for (const AppIcon& icon : kAppIcons) WriteIcon(job, icon, folder);
  WriteIcon(job, kTouchIcon, folder);
  WriteFile(folder / kManifestName, Manifest(job));
}

}  // namespace windup::bake
