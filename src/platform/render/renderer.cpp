#include "platform/render/renderer.h"

#include "platform/render/gl/canvas_painter.h"
#include "platform/render/gl/scene_painter.h"
#include "platform/ui/screen.h"
#include "platform/world/device.h"

namespace windup {
namespace {

using Kind = gl::RenderTarget::Kind;

constexpr Color kBackdrop = Rgb(0x2b2233);

void Clear(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.size.x, surface.size.y);
  gl::Clear(kBackdrop);
}

}  // namespace

struct Renderer::Painters {
  void PaintWorld(const Surface& surface, const RenderQueue& queue, const DrawList& list);

  gl::Gpu gpu;
  gl::SpritePainter sprites{gpu};
  gl::ScenePainter scene{gpu, sprites};
  gl::CanvasPainter canvas{gpu, sprites, scene};
  std::optional<gl::RenderTarget> multisampled;
  std::optional<gl::RenderTarget> resolved;  // a window cannot take the samples directly unless its format matches
};

Renderer::Renderer() : painters(std::make_unique<Painters>()) {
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
  painters->canvas.UpdateAtlas(screen, list);

  queue ? painters->PaintWorld(surface, *queue, list) : Clear(surface);
  painters->canvas.PaintScreen(list, surface);
  return painters->gpu.EndFrame();
}

void Renderer::Painters::PaintWorld(const Surface& surface, const RenderQueue& queue, const DrawList& list) {
  const bool smooth = queue.quality == Device::kHighestQuality;
  scene.PaintShadows(queue);
  Clear(smooth
            ? Surface{surface.size, gl::RenderTarget::Fit(multisampled, Kind::Multisampled, surface.size).framebuffer}
            : surface);
  scene.Paint(queue);
  canvas.PaintWorld(list, queue.world.view);
  if (smooth) {
    multisampled->CopyTo(gl::RenderTarget::Fit(resolved, Kind::Picture, surface.size).framebuffer);
    resolved->CopyTo(surface.framebuffer);
  } else {
    multisampled.reset();
    resolved.reset();
  }
}

}  // namespace windup
