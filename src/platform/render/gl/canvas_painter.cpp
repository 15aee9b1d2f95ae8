/*
 * Paints canvas draw lists, with pictures and live models set in between their triangles.
 * UpdateAtlas has to run before painting, since the runs of canvas triangles sample that texture.
 * PaintWorld and PaintScreen refill the same geometry, so one must have drawn before the other
 * streams. A model is first painted into a target of its own, and from there onto the surface as a
 * single quad.
 */
#include "platform/render/gl/canvas_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/model_view.h"
#include "platform/world/device.h"

namespace windup::gl {
namespace {

constexpr int kLargestInset = 2048;  // pixels each way; the least that OpenGL ES 3.0 offers

Mat4 PixelsToClip(const Surface& surface) { return glm::ortho<float>(0, surface.size.x, 0, surface.size.y); }

void Enter(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.size.x, surface.size.y);
  glDisable(GL_DEPTH_TEST);
}

// A model is drawn larger than it is shown, which smooths its outline.
glm::ivec2 InsetResolution(Vec2 size) {
  const float scale = Current<Device>().qualityLevel > 0 ? 2 : 1;
  // At scale 2, 300 x 200 becomes 600 x 400, and a side of 1500 stops at 2048. The lower bound
  // keeps a tiny inset from asking for a target without pixels.
  return glm::clamp(glm::ivec2(glm::round(size) * scale), 1, kLargestInset);
}

}  // namespace

void CanvasPainter::UpdateAtlas(Screen& screen, const DrawList& list) {
  if (!list.atlas) return;
  const AtlasPixels& pixels = *list.atlas;
  // The changed rows tell what is new since the frame before. They suffice only if the texture
  // holds that frame's atlas of this same screen; after a gap, a change of screen or a new size,
  // all of it goes up again.
  const bool missedNothing = atlasOwner == &screen && atlasFrame + 1 == Time::Frame() && atlasSize == pixels.size;
  glBindTexture(GL_TEXTURE_2D, atlas);
  if (!missedNothing) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size, pixels.size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
  } else if (pixels.changedRowCount > 0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pixels.firstChangedRow, pixels.size, pixels.changedRowCount, GL_RGBA,
                    GL_UNSIGNED_BYTE, &pixels.rgba[pixels.firstChangedRow * pixels.size * 4]);
  }
  atlasOwner = screen;
  atlasFrame = Time::Frame();
  atlasSize = pixels.size;
}

void CanvasPainter::PaintWorld(const DrawList& list, const View& view) {
  triangles.Stream(list.world.vertices, list.world.indices);
  PaintRun(view.toClip, 0, list.world.indices.size());
}

void CanvasPainter::PaintScreen(const DrawList& list, const Surface& surface) {
  Enter(surface);
  triangles.Stream(list.screen.vertices, list.screen.indices);
  std::size_t painted = 0;
  bool showsModels = false;
  for (const CanvasInset& inset : list.insets) {
    // `indexCount` is how many indices lie beneath the inset. With 300 indices and a picture at
    // 120 to 126, the atlas serves 0 to 120, the picture 120 to 126, and the atlas again the rest
    // up to 300.
    PaintRun(PixelsToClip(surface), std::exchange(painted, inset.indexCount), inset.indexCount);
    if (inset.picture) {
      gpu.Bind(gpu.CopyOf(inset.picture), Gpu::Sampling::NoMipmaps);
      sprites.PaintRun(triangles, PixelsToClip(surface), inset.indexCount, inset.pictureEnd - inset.indexCount);
      painted = inset.pictureEnd;
    } else {
      PaintInset(inset, surface);
      showsModels = true;
    }
  }
  PaintRun(PixelsToClip(surface), painted, list.screen.indices.size());
  // Gives the target's memory back while the screen has no use for it.
  if (!showsModels) insetTarget.reset();
}

void CanvasPainter::PaintRun(const Mat4& toClip, std::size_t from, std::size_t to) {
  gpu.Bind(atlas, Gpu::Sampling::NoMipmaps);
  sprites.PaintRun(triangles, toClip, from, to - from);
}

void CanvasPainter::PaintInset(const CanvasInset& inset, const Surface& surface) {
  const auto* view = dynamic_cast<const ModelView*>(inset.widget);
  const Area shown = inset.area.Within(inset.clip);
  if (!view || shown.IsEmpty()) return;

  const Vec2 size = inset.area.Size();
  const RenderTarget& target = Fit(insetTarget, RenderTarget::Kind::Picture, InsetResolution(size));
  target.Bind();
  Clear(Color(0));
  scene.Paint(RenderQueue(*view->camera, size.x / size.y));

  const auto corner = [&](Vec2 anchor) {
    // Texture coordinates refer to the whole area, not the shown part: with 50 of 200 pixels
    // clipped off at the left, u starts at 0.25, so the model is cut and not squeezed.
    const Vec2 point = shown.At(anchor);
    return SpriteVertex{Vec3(point, 0), (point - inset.area.min) / size, Color(inset.opacity)};
  };
  const SpriteQuad quad{
      {corner(Anchor::kTopLeft), corner(Anchor::kTopRight), corner(Anchor::kBottomRight), corner(Anchor::kBottomLeft)}};
  // The model's target is still bound, so the surface has to be entered again before the quad is
  // drawn.
  Enter(surface);
  gpu.Bind(target.texture, Gpu::Sampling::NoMipmaps);
  sprites.PaintQuads({&quad, 1}, PixelsToClip(surface));
}

}  // namespace windup::gl
