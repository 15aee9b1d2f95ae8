#include "platform/world/page.h"

#include <emscripten/html5.h>

extern "C" void windup_storage_persist();

namespace windup::page {
namespace {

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

void KeepWrittenFiles() { windup_storage_persist(); }

}  // namespace windup::page
