/*
 * Declares the painter of meshes, which builds one figure shader in six variants: for one matrix
 * or for many, and each of those plain, with a picture, or for depth alone.
 */
#pragma once

#include "platform/render/gl/gpu.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/render_queue.h"

namespace windup::gl {

// Draws meshes, by the scene block that is bound.
class FigurePainter {
 public:
  explicit FigurePainter(Gpu& gpu) : gpu(gpu) {}

  void PaintOpaque(const RenderQueue& queue, const RenderPass& pass);
  void PaintSeeThrough(const RenderQueue& queue, const RenderPass& pass);
  void PaintShadowCasters(const RenderQueue& queue);

 private:
  // Blended materials take part in SeeThrough, the others in Opaque and Shadow.
  enum class Step { Opaque, SeeThrough, Shadow };

  struct Programs {
    explicit Programs(const std::string& defines);

    Program plain;
    Program pictured;
    Program depthOnly;
  };

  void Paint(const RenderQueue& queue, const MeshDraw& draw, Step step);
  void PaintPart(const RenderQueue& queue, const MeshDraw& draw, const Submesh& part, Step step);

  Gpu& gpu;
  // For draws with a single matrix; `skinned` serves those with more.
  Programs rigid{""};
  Programs skinned{"#define SKINNED\n"};
};

}  // namespace windup::gl
