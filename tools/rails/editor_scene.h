#pragma once

#include <filesystem>

#include "rails/rail_editor.h"

namespace windup::rails {

// Builds the editor in the current runtime, for the track file NAME.rail over the baked map of that name. If there is
// no such file yet, the track starts as one segment. Throws AssetError when the map or the track is no good.
RailEditor& OpenEditor(const std::filesystem::path& file);

}  // namespace windup::rails
