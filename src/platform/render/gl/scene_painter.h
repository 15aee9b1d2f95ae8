#pragma once

#include <optional>

#include "platform/render/gl/figure_painter.h"
#include "platform/render/gl/render_target.h"
#include "platform/render/gl/sprite_painter.h"

namespace windup::gl {

// Draws what a camera sees.
class ScenePainter {
 public:
  ScenePainter(Gpu& gpu, SpritePainter& sprites) : gpu(gpu), sprites(sprites), figures(gpu) {}

  // Comes first, and leaves another framebuffer bound.
  void PaintShadows(const RenderQueue& queue);
  // Into the bound framebuffer, which must be clear. Afterwards the depth test is set for adding to the world.
  void Paint(const RenderQueue& queue);

 private:
  void Look(const RenderQueue& queue, const View& view);
  void EnterWorld(const RenderQueue& queue);
  void EnterFirstPerson(const RenderQueue& queue);
  void PaintMap(const RenderQueue& queue);
  void PaintSky(const View& view);

  Gpu& gpu;
  SpritePainter& sprites;
  FigurePainter figures;
  Program map{kMapShader};
  Program shadowedMap{kMapShader, "#define SHADOWS\n"};
  Program sky{kSkyShader};
  VertexArray noVertices;
  Buffer sceneBlock;
  std::optional<RenderTarget> shadows;
};

}  // namespace windup::gl
