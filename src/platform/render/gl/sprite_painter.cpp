/*
 * Gathers a pass's sprites into one indexed mesh and draws it in one call. `Paint` binds the
 * sprite sheet, `PaintQuads` builds and streams the triangles, and `PaintRun` sets the GL state
 * and draws. Blending stays on and depth writes stay off afterwards.
 */
#include "platform/render/gl/sprite_painter.h"

#include <vector>

namespace windup::gl {

void SpritePainter::Paint(const RenderPass& pass) {
  if (pass.sprites.empty()) return;
  gpu.Bind(gpu.CopyOf(SpriteSheet()), Gpu::Sampling::Clamped);
  PaintQuads(pass.sprites, pass.view.toClip);
}

void SpritePainter::PaintQuads(std::span<const SpriteQuad> sprites, const Mat4& toClip) {
  std::vector<SpriteVertex> vertices;
  std::vector<uint32_t> indices;
  for (const SpriteQuad& sprite : sprites) {
    // Runs before the corners are added, so the size is the sprite's first vertex: the second
    // sprite gets 4, 5, 6, 4, 6, 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    vertices.insert(vertices.end(), sprite.corners.begin(), sprite.corners.end());
  }
  quads.Stream(vertices, indices);
  PaintRun(quads, toClip, 0, indices.size());
}

void SpritePainter::PaintRun(const Geometry& geometry, const Mat4& toClip, std::size_t firstIndex,
                             std::size_t indexCount) {
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  program.Use();
  glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &toClip[0][0]);
  gpu.Draw(geometry, firstIndex, indexCount);
}

}  // namespace windup::gl
