/*
 * Holds what canvas painting keeps between frames: geometry that is refilled for each list, a
 * target for models, and the atlas texture. The GPU and the other painters are held by reference,
 * so they must outlive it.
 */
#pragma once

#include <optional>

#include "platform/render/gl/scene_painter.h"
#include "platform/render/renderer.h"
#include "platform/ui/screen.h"

namespace windup::gl {

// Draws the canvases' draw list, and the models inside screens.
class CanvasPainter {
 public:
  CanvasPainter(Gpu& gpu, SpritePainter& sprites, ScenePainter& scene) : gpu(gpu), sprites(sprites), scene(scene) {}

  void UpdateAtlas(Screen& screen, const DrawList& list);
  void PaintWorld(const DrawList& list, const View& view);
  void PaintScreen(const DrawList& list, const Surface& surface);

 private:
  void PaintRun(const Mat4& toClip, std::size_t from, std::size_t to);
  void PaintInset(const CanvasInset& inset, const Surface& surface);

  Gpu& gpu;
  SpritePainter& sprites;
  ScenePainter& scene;
  Geometry triangles = Geometry::ForCanvas();
  std::optional<RenderTarget> insetTarget;

  Texture atlas;
  // This, the owner and the frame describe the last upload; together they decide whether the
  // changed rows alone will do.
  int atlasSize = 0;
  Ref<Screen> atlasOwner;
  std::int64_t atlasFrame = 0;
};

}  // namespace windup::gl
