/*
 * Draws meshes in three steps: opaque, see-through and shadow. Each step sets blending and depth
 * writes for itself, as the others leave them changed, and sends its meshes through Paint, which
 * splits them into submeshes. PaintPart skips the parts that do not belong to the step; for the
 * rest it picks a shader variant, sets matrices, surface and culling, and draws the GPU copy.
 */
#include "platform/render/gl/figure_painter.h"

#include <algorithm>

namespace windup::gl {
namespace {

// Even in the map's shade a figure keeps this much of the sun, and so its two tones.
constexpr float kSunInShade = 0.35f;
constexpr float kGhostRim = 2;  // how much more opaque a see-through surface is at its outline

void SetMatrices(const Program& program, const RenderQueue& queue, const MeshDraw& draw) {
  glm::mat3x4 rows[kMostBones];
  // Matrices beyond kMostBones are left out, as the array ends there. The first is read below in
  // any case, so a draw needs at least one.
  const std::size_t count = std::min(draw.matrixCount, kMostBones);
  // An affine matrix ends in the row 0, 0, 0, 1, so three rows will do: 12 floats a bone in place
  // of 16.
  for (std::size_t i = 0; i < count; ++i) rows[i] = glm::mat3x4(glm::transpose(queue.matrices[draw.firstMatrix + i]));
  glUniformMatrix3x4fv(program.matrix, static_cast<GLsizei>(count), GL_FALSE, &rows[0][0][0]);
  // A scale such as (-1, 1, 1) has a negative determinant and reverses the winding of the
  // triangles. Without the swap, culling would drop the wrong side.
  const bool mirrored = glm::determinant(glm::mat3(rows[0])) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void SetSurface(const Program& program, const RenderQueue& queue, const MeshDraw& draw, const Material& material) {
  const float sunlight = queue.map ? queue.map->shadows.Sunlight(draw.center) : 1;
  const Color color = material.color;
  glUniform4f(program.color, color.r, color.g, color.b, material.blend ? color.a : 1);
  // Full shade leaves 0.35 of the sun, half shade 0.675.
  glUniform3f(program.lighting, glm::mix(kSunInShade, 1.f, sunlight), !material.unlit, material.unlit ? 0 : kGhostRim);
  const Color rim = material.blend || material.unlit ? Color(0) : draw.teamRim;
  glUniform4f(program.teamRim, rim.r, rim.g, rim.b, rim.a);
}

const Material& MaterialOf(const MeshDraw& draw, const Submesh& part) {
  // An index past the end falls back to the last material: with two materials, 5 becomes 1. The
  // list must not be empty.
  return (*draw.materials)[std::min<std::size_t>(part.material, draw.materials->size() - 1)];
}

}  // namespace

FigurePainter::Programs::Programs(const std::string& defines)
    : plain(kFigureShader, defines),
      pictured(kFigureShader, defines + "#define PICTURE\n"),
      depthOnly(kFigureShader, defines + "#define DEPTH_ONLY\n") {}

void FigurePainter::PaintOpaque(const RenderQueue& queue, const RenderPass& pass) {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const MeshDraw& draw : pass.meshes) Paint(queue, draw, Step::Opaque);
}

void FigurePainter::PaintSeeThrough(const RenderQueue& queue, const RenderPass& pass) {
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // Blending depends on order, as a later surface covers an earlier one, and depth writes are off
  // here. So this step walks the pass in the reverse of the opaque order.
  std::for_each(pass.meshes.rbegin(), pass.meshes.rend(),
                [&](const MeshDraw& draw) { Paint(queue, draw, Step::SeeThrough); });
}

void FigurePainter::PaintShadowCasters(const RenderQueue& queue) {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const MeshDraw& draw : queue.shadowCasters) Paint(queue, draw, Step::Shadow);
}

void FigurePainter::Paint(const RenderQueue& queue, const MeshDraw& draw, Step step) {
  const Mesh& mesh = *draw.mesh;
  if (mesh.submeshes.empty()) PaintPart(queue, draw, {0, static_cast<uint32_t>(mesh.indices.size())}, step);
  for (const Submesh& part : mesh.submeshes) PaintPart(queue, draw, part, step);
}

void FigurePainter::PaintPart(const RenderQueue& queue, const MeshDraw& draw, const Submesh& part, Step step) {
  const Material& material = MaterialOf(draw, part);
  // Blended parts belong to the see-through step alone, and so cast no shadow. With an alpha of 0
  // they are not drawn at all.
  if (material.blend != (step == Step::SeeThrough) || (material.blend && material.color.a <= 0)) return;

  const Programs& programs = draw.matrixCount > 1 ? skinned : rigid;
  const Program& program = step == Step::Shadow ? programs.depthOnly
                           : material.picture   ? programs.pictured
                                                : programs.plain;
  program.Use();
  SetMatrices(program, queue, draw);
  if (step != Step::Shadow) SetSurface(program, queue, draw, material);
  if (material.picture) gpu.Bind(gpu.CopyOf(material.picture), Gpu::Sampling::Repeating);
  SetSwitch(GL_CULL_FACE, !material.doubleSided);
  gpu.Draw(gpu.CopyOf(draw.mesh), part.firstIndex, part.indexCount);
}

}  // namespace windup::gl
