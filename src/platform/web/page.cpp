/*
 * Tells the program when the page is hidden or shown and how large its canvas is.
 */
#include "platform/world/page.h"

#include <emscripten/html5.h>

extern "C" void windup_storage_persist();

namespace windup::page {
namespace {

constexpr char kCanvas[] = "#canvas";

// One watcher serves the whole page, made on first use; watching again replaces it.
std::function<void(bool)>& Watcher() {
  static std::function<void(bool)> watcher;
  return watcher;
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (Watcher()) Watcher()(!event->hidden);
  return EM_FALSE;
}

}  // namespace

void WatchVisibility(std::function<void(bool)> shown) {
  Watcher() = std::move(shown);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
}

std::optional<glm::ivec2> CanvasPixels() {
  glm::ivec2 size;
  // This is the canvas element's own width and height in pixels, not the size that CSS gives it on
  // the page.
  if (emscripten_get_canvas_element_size(kCanvas, &size.x, &size.y) != EMSCRIPTEN_RESULT_SUCCESS) return std::nullopt;
  return size;
}

void KeepWrittenFiles() { windup_storage_persist(); }

}  // namespace windup::page
