#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>

// What only the page around a browser's game does; on the desktop these do nothing.
namespace windup::page {

// Calls `shown` as soon as the page is hidden or shown again, also between frames, which a hidden page gets none of.
void WatchVisibility(std::function<void(bool shown)> shown);
// The pixels of the canvas that the game draws on, which the page sizes at the device's pixel ratio; none on the
// desktop, whose window knows its own.
std::optional<glm::ivec2> CanvasPixels();
// Makes the files just written in the data folder outlast the page.
void KeepWrittenFiles();

}  // namespace windup::page
