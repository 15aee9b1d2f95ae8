#include "platform/world/page.h"

namespace windup::page {

// The window's events say when the app goes to the background.
void WatchVisibility(std::function<void(bool)>) {}

void KeepWrittenFiles() {}

}  // namespace windup::page
