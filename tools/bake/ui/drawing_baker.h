#pragma once

#include <optional>

#include "bake/job.h"
#include "bake/ui/sticker.h"

namespace windup::bake {

// Bakes an SVG drawing of plain shapes to a picture of the size that it declares. `var(--NAME)` is a colour of the
// palette. On the root, `data-outline="PIXELS"` gives it the finish of a sticker, and `data-blur="PIXELS"` a soft
// focus.
void BakeDrawing(Job& job);

// Such a drawing, from the sources. A width scales it from its declared size, outline and blur included.
Raster PaintDrawing(Job& job, const std::filesystem::path& path, std::optional<int> width = std::nullopt);

std::string EncodePng(const Raster& raster);

// The text with every `var(--NAME)` replaced by that colour of the palette, as #RRGGBB.
std::string WithPaletteColors(std::string text, Job& job);

}  // namespace windup::bake
