/*
 * Rasterises the chosen models from fixed angles and packs the tiles into one sheet, with a line
 * of figures per model gathered in the same loop. The pictures of the source follow the models
 * when no single model is asked for.
 */
#include "bake/model/preview.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/model/figure.h"
#include "bake/model/model_source.h"

namespace windup::bake {
namespace {

constexpr int kSheetWidth = 1920;
constexpr glm::ivec2 kFigureTile{320, 480};
constexpr glm::ivec2 kThingTile{240, 200};
constexpr Color kBackdrop = Rgb(0x8fa9a6);

// A large model gets six tiles of 320, which fill the sheet's 1920 exactly. A small one gets four
// of 240, so two small models share a row.
void AddViews(const Model& model, bool large, std::vector<Image>& tiles) {
  if (!large) {
    for (const Vec3 view : {Vec3(20, 35, 0), Vec3(0, 90, 0), Vec3(0, 0, 0), Vec3(25, 205, 0)}) {
      tiles.push_back(Rasterise(Flatten(model), {kThingTile, view}));
    }
    return;
  }
  for (const float yaw : {0, 35, 90, 150, 180}) tiles.push_back(Rasterise(Flatten(model), {kFigureTile, {8, yaw, 0}}));
  tiles.push_back(Rasterise(Flatten(model, true), {kFigureTile, {8, -35, 0}}));
}

// In rows, like the words of a text.
Image LayOut(const std::vector<Image>& tiles) {
  std::vector<glm::ivec2> corners;
  glm::ivec2 pen{0};
  // Starts at 1 so that a sheet without tiles still has a row of pixels.
  int bottom = 1;
  for (const Image& tile : tiles) {
    if (pen.x + tile.size.x > kSheetWidth) pen = {0, bottom};
    corners.push_back(pen);
    pen.x += tile.size.x;
    bottom = std::max(bottom, pen.y + tile.size.y);
  }
  Image sheet({kSheetWidth, bottom}, kBackdrop);
  for (size_t i = 0; i < tiles.size(); ++i) sheet.Draw(tiles[i], corners[i]);
  return sheet;
}

}  // namespace

PreviewSheet PreviewModels(Job& job, const std::string& only) {
  const ModelSource source(job);
  std::vector<Image> tiles;
  std::string summary;
  for (const auto& [name, model] : source.models) {
    // Without `only`, models ending in _fine or without triangles are left out; asked for by name,
    // they are shown.
    if (only.empty() ? name.ends_with("_fine") || model.TriangleCount() == 0 : name != only) continue;
    const auto [low, high] = BoundsOf(Flatten(model));
    summary += fmt::format("{}: {} triangles, {} from afar; {:.2f} x {:.2f} x {:.2f}\n", name, model.TriangleCount(),
                           Flatten(model, true).size(), high.x - low.x, high.y - low.y, high.z - low.z);
    AddViews(model, name == only || model.FindNode("body") >= 0, tiles);
  }
  for (const auto& [name, image] : source.pictures) {
    if (only.empty()) tiles.push_back(image);
  }
  return {LayOut(tiles).ToPicture(), summary};
}

}  // namespace windup::bake
