#include "platform/render/window.h"

#include <SDL.h>

#include <set>

#include "platform/input/window_input.h"
#include "platform/render/gl/frame_fence.h"
#include "platform/render/graphics_error.h"
#include "platform/ui/screen.h"
#include "platform/world/device.h"
#include "platform/world/page.h"

namespace windup {
namespace {

constexpr glm::ivec2 kDefaultSize{1280, 720};

[[noreturn]] void Fail(const char* what) { throw GraphicsError(fmt::format("{}: {}", what, SDL_GetError())); }

struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#if defined(__linux__) && !defined(__ANDROID__)
    // Without this folder there can be no Wayland, and trying it prints a misleading error.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // With no display SDL falls back on a driver that shows nothing, which is of use only to those who ask for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      throw GraphicsError("there is no display to open a window on");
    }
  }
  ~Video() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const std::string& title, std::optional<glm::ivec2> wantedSize) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  glm::ivec2 size = wantedSize.value_or(kDefaultSize);
  if (SDL_Rect display; !wantedSize && SDL_GetDisplayUsableBounds(0, &display) == 0) {
    size = glm::min(size, {display.w, display.h});
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("cannot open a window for OpenGL ES 3.0");
  return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("there is no OpenGL ES 3.0 context");
  // A late frame is shown at once where the driver can do that, instead of halving the frame rate.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  return context;
}

void OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log::Error("cannot open {}: {}", address, SDL_GetError());
}

}  // namespace

struct Window::Parts : Referable {
  explicit Parts(const std::string& title, std::optional<glm::ivec2> size)
      : window(OpenWindow(title, size), SDL_DestroyWindow), context(OpenContext(window.get()), SDL_GL_DeleteContext) {}

  Surface CurrentSurface() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return {glm::max(page::CanvasPixels().value_or(size), 1)};
  }

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(SDL_GLContext)> context;
  Renderer renderer;
  gl::FrameFence fence;
  std::set<int> warmQualityLevels;
  Runtime* runtime = nullptr;
  std::optional<WindowInput> input;
  bool inBackground = false;
};

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : parts(std::make_unique<Parts>(title, size)) {}

Window::~Window() = default;

void Window::Attach(Runtime& runtime) {
  parts->runtime = &runtime;
  parts->input.emplace(parts->window.get(), runtime.Get<Input>());
  runtime.Get<Device>().onOpenUrl.Connect(parts.get(), OpenInBrowser);
  // A hidden page gets no frames, so it is paused at once, as an app that goes to the background is.
  page::WatchVisibility([this](bool shown) {
    SDL_Event event{.type = static_cast<Uint32>(shown ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND)};
    SDL_PushEvent(&event);
    PumpEvents();
  });
}

// A minimised window on a desktop plays on, unseen, so that its player is not dropped from a match.
void Window::PumpEvents() {
  Runtime& runtime = *parts->runtime;
  const Runtime::Scope scope(runtime);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) Current<Device>().quitRequested = true;
    if (event.type == SDL_APP_WILLENTERBACKGROUND) parts->inBackground = true;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) parts->inBackground = false;
    runtime.SetPaused(parts->inBackground);
    parts->input->Handle(event);
  }
  const glm::ivec2 size = parts->CurrentSurface().size;
  Current<Screen>().SetPixelSize(size.x, size.y);
}

FrameStats Window::Present() {
  const Runtime::Scope scope(*parts->runtime);
  const Device& device = Current<Device>();
  parts->input->ApplyRequests();
  device.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  if (parts->inBackground || SDL_GetWindowFlags(parts->window.get()) & SDL_WINDOW_MINIMIZED) return {};

  const Surface surface = parts->CurrentSurface();
  if (parts->warmQualityLevels.insert(device.qualityLevel).second) parts->renderer.WarmUp(device.qualityLevel, surface);
  const FrameStats stats = parts->renderer.Draw(*parts->runtime, surface);
  SDL_GL_SwapWindow(parts->window.get());
  parts->fence.AwaitPrevious();
  return stats;
}

}  // namespace windup
