/*
 * Draws a frame in a fixed order: the canvases are laid out and their atlas is updated, the world
 * is painted, and the screen's canvases go on top at full size. The world goes straight to the
 * surface if it can; smoothing or a reduced size sends it through targets that are kept between
 * frames. Without a main camera, the surface is only cleared before the canvases.
 */
#include "platform/render/renderer.h"

#include "platform/render/gl/canvas_painter.h"
#include "platform/render/gl/scene_painter.h"
#include "platform/ui/screen.h"
#include "platform/world/device.h"

namespace windup {
namespace {

using Kind = gl::RenderTarget::Kind;
using gl::Fit;

constexpr Color kBackdrop = Rgb(0x2b2233);
// In a much larger window the world is drawn at this height and stretched; the canvases stay sharp.
constexpr int kMostRowsAtLowQuality = 720;

glm::ivec2 WorldSize(glm::ivec2 surface, int quality) {
  // Scaling starts at 900 rows, since a slight stretch would blur for little gain. At quality 0,
  // 2560 by 1440 becomes 1280 by 720, while 1400 by 899 stays as it is.
  if (quality > 0 || surface.y < kMostRowsAtLowQuality * 1.25f) return surface;
  return {std::max(1, surface.x * kMostRowsAtLowQuality / surface.y), kMostRowsAtLowQuality};
}

void Clear(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.size.x, surface.size.y);
  gl::Clear(kBackdrop);
}

}  // namespace

struct Renderer::Painters {
  void PaintWorld(const Surface& surface, const RenderQueue& queue, const DrawList& list);

  // The painters below take references to `gpu` and to each other, so the order of these members
  // matters: each must be built before those that use it.
  gl::Gpu gpu;
  gl::SpritePainter sprites{gpu};
  gl::ScenePainter scene{gpu, sprites};
  gl::CanvasPainter canvas{gpu, sprites, scene};
  std::optional<gl::RenderTarget> multisampled;
  std::optional<gl::RenderTarget> picture;  // on the way to the surface, where that cannot be drawn into directly
};

Renderer::Renderer() : painters(std::make_unique<Painters>()) {
  // Colours arrive already multiplied by their alpha, as `Paint` makes them, so one blend function
  // serves both covering and glowing sprites.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

FrameStats Renderer::Draw(Runtime& runtime, const Surface& surface) {
  const Runtime::Scope scope(runtime);
  Screen& screen = Current<Screen>();
  screen.SetPixelSize(surface.size.x, surface.size.y);
  painters->gpu.BeginFrame();

  std::optional<RenderQueue> queue;
  std::optional<CanvasViewpoint> viewpoint;
  if (const Camera* camera = Camera::Main()) {
    queue.emplace(*camera, static_cast<float>(surface.size.x) / static_cast<float>(surface.size.y));
    viewpoint = {camera->object->Position(), camera->object->Rotation(), camera->fieldOfView};
  }
  const DrawList& list = screen.Draw(viewpoint);
  // Canvases in the world and on the screen share this list, so the atlas must be ready before
  // either is painted.
  painters->canvas.UpdateAtlas(screen, list);

  queue ? painters->PaintWorld(surface, *queue, list) : Clear(surface);
  painters->canvas.PaintScreen(list, surface);
  return painters->gpu.EndFrame();
}

void Renderer::Painters::PaintWorld(const Surface& surface, const RenderQueue& queue, const DrawList& list) {
  const bool smooth = queue.quality == Device::kHighestQuality;
  const glm::ivec2 size = WorldSize(surface.size, queue.quality);
  const bool direct = !smooth && size == surface.size;
  // Targets that this quality or size has no use for are freed.
  if (!smooth) multisampled.reset();
  if (direct) picture.reset();

  scene.PaintShadows(queue);
  if (direct) {
    // Clearing also binds the framebuffer and sets the viewport for the scene, so it has to follow
    // the shadows.
    Clear(surface);
  } else {
    Clear(
        {size, (smooth ? Fit(multisampled, Kind::Multisampled, size) : Fit(picture, Kind::Picture, size)).framebuffer});
  }
  scene.Paint(queue);
  canvas.PaintWorld(list, queue.world.view);
  // OpenGL ES cannot resolve samples and stretch in one copy, so the samples go to a picture of
  // equal size first.
  if (smooth) multisampled->CopyTo(Fit(picture, Kind::Picture, size).framebuffer, size);
  if (!direct) picture->CopyTo(surface.framebuffer, surface.size);
}

}  // namespace windup
