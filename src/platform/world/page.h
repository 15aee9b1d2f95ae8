#pragma once

#include <functional>

// What only the page around a browser's game does; on the desktop these do nothing.
namespace windup::page {

// Calls `shown` as soon as the page is hidden or shown again, also between frames, which a hidden page gets none of.
void WatchVisibility(std::function<void(bool shown)> shown);
// Makes the files just written in the data folder outlast the page.
void KeepWrittenFiles();

}  // namespace windup::page
