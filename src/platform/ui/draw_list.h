#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/ui/area.h"
#include "platform/ui/widget.h"

namespace windup {

// The one texture of all canvases: RGBA, premultiplied, to be filtered bilinearly without mipmaps. Row 0 is at v = 0.
struct AtlasPixels {
  int size = 0;  // of a side; it may grow
  std::vector<std::uint8_t> rgba;
  // The rows that changed since the last draw list. All of them when the size changes.
  int firstChangedRow = 0;
  int changedRowCount = 0;
};

struct CanvasVertex {
  Vec3 position;
  Vec2 uv;
  std::array<std::uint8_t, 4> color;  // premultiplied
};

// Indexed triangles, back to front and of either winding: pixel = texture * color, blended (ONE, ONE_MINUS_SRC_ALPHA).
struct CanvasTriangles {
  std::vector<CanvasVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// A place among the screen's triangles where the renderer draws something of its own: a model, or a picture too large
// for the atlas.
struct CanvasInset {
  Widget* widget;          // that called `Painter::DrawInset`; null for a picture
  std::size_t indexCount;  // of the screen's triangles that lie below it
  Area area;               // pixels
  Area clip;               // pixels
  float opacity;
  // Drawn from a texture of its own by the screen's triangles from `indexCount` to `pictureEnd`, whose uv span it.
  std::shared_ptr<const Picture> picture = nullptr;
  std::size_t pictureEnd = 0;
};

// One frame of all canvases. Clipping is already done, so each set of triangles is one draw call.
struct DrawList {
  const AtlasPixels* atlas = nullptr;
  CanvasTriangles world;   // in world space; to be depth-tested, without writing depth
  CanvasTriangles screen;  // in pixels from the window's bottom left corner
  std::vector<CanvasInset> insets;
};

// The camera from which canvases in the world are seen.
struct CanvasViewpoint {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  float fieldOfView = 60;  // degrees, vertical
};

}  // namespace windup
