#pragma once

#include <span>

#include "platform/render/gl/gpu.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/render_pass.h"

namespace windup::gl {

// Draws unlit, see-through triangles: particles, lines and screens. They test depth if that is on, and write none.
class SpritePainter {
 public:
  explicit SpritePainter(Gpu& gpu) : gpu(gpu) {}

  void Paint(const RenderPass& pass);
  // These two draw with the texture that is bound.
  void PaintQuads(std::span<const SpriteQuad> sprites, const Mat4& toClip);
  void PaintRun(const Geometry& geometry, const Mat4& toClip, std::size_t firstIndex, std::size_t indexCount);

 private:
  Gpu& gpu;
  Program program{kSpriteShader};
  Geometry quads = Geometry::ForSprites();
};

}  // namespace windup::gl
