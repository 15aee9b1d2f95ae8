#include "platform/world/page.h"

namespace windup::page {

// The window's events say when the app goes to the background.
void WatchVisibility(std::function<void(bool)>) {}

std::optional<glm::ivec2> CanvasPixels() { return std::nullopt; }

void KeepWrittenFiles() {}

}  // namespace windup::page
