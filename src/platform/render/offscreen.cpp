/*
 * Sets up a surfaceless EGL context on first use, then draws runtimes into a render target that is
 * fitted to the size of each request. Drawing and warming up write to that one target, and reading
 * copies it out, so a picture shows whatever went there last.
 */
#include "platform/render/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/render/gl/render_target.h"
#include "platform/render/graphics_error.h"

namespace windup {
namespace {

void OpenContext() {
  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  const bool ready = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API);
  // Any failed step leaves the context null, so the check below covers them all.
  const EGLContext context = ready ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion) : nullptr;
  if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    throw GraphicsError("there is no OpenGL ES 3.0 context for drawing without a display");
  }
}

}  // namespace

struct Offscreen::Parts {
  Surface SurfaceOf(glm::ivec2 size) {
    return {size, gl::Fit(target, gl::RenderTarget::Kind::Picture, size).framebuffer};
  }

  Renderer renderer;
  std::optional<gl::RenderTarget> target;
};

// The parts are never freed: when statics are destroyed, the driver may be gone already.
Offscreen::Offscreen() : parts(*new Parts) {}

Offscreen& Offscreen::Get() {
  // The context must be current before the constructor runs, because the renderer inside the parts
  // calls OpenGL at once.
  static Offscreen instance = [] {
    OpenContext();
    return Offscreen();
  }();
  return instance;
}

void Offscreen::WarmUp(int qualityLevel, glm::ivec2 size) {
  parts.renderer.WarmUp(qualityLevel, parts.SurfaceOf(size));
  glFinish();
}

FrameStats Offscreen::Draw(Runtime& runtime, glm::ivec2 size) {
  const FrameStats stats = parts.renderer.Draw(runtime, parts.SurfaceOf(size));
  glFinish();
  if (const GLenum error = glGetError()) throw GraphicsError(fmt::format("OpenGL reports error {:#x}", error));
  return stats;
}

std::shared_ptr<const Picture> Offscreen::Read() const {
  // Throws `std::bad_optional_access` when nothing has been drawn yet.
  const gl::RenderTarget& target = parts.target.value();
  const std::size_t rowBytes = target.size.x * 4;
  std::vector<uint8_t> pixels(rowBytes * target.size.y);
  target.Bind();
  glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL returns the bottom row first, while the picture starts at the top. With five rows, 0
  // swaps with 4 and 1 with 3, and row 2 stays.
  for (int top = 0, bottom = target.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&pixels[top * rowBytes], &pixels[(top + 1) * rowBytes], &pixels[bottom * rowBytes]);
  }
  // Blending leaves its own alpha in the target, so the picture is made opaque.
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  return std::make_shared<Picture>(target.size.x, target.size.y, std::move(pixels));
}

}  // namespace windup
